/*
 * Writes and reads records as JSON and pins down how strict the reading is. Parrot, which builds
 * on Pet, carries one member of each kind that needs care, and kNewParrot is its default state as
 * text, which other results are compared with. By default a member that does not fit keeps its
 * default while the rest is read, but text that is not a valid object is refused as a whole.
 * Authored text is allowed shorthands that the default reading rejects.
 */
#include "engine/reflect/json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/math/math.h"
#include "engine/reflect/describe.h"
#include "engine/rx/reactive_property.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Pet {
    std::string name = "Rex";
};

// The defaults differ from zero or empty where a member could be wrongly cleared, as with words
// and meals, so a failed read that wipes a member is noticed.
struct Parrot : Pet {
    std::int64_t heartbeats = 0;
    float weight = 0.1F;
    IntReactiveProperty words{3};
    std::deque<bool> meals{true};
    std::optional<Vec2> perch;
    Mood mood = Mood::Calm;
};

QUOITS_TYPE(Pet, void, name);
QUOITS_TYPE(Parrot, Pet, heartbeats, weight, words, meals, perch, mood);

// Must match the defaults above. Members of the base come first, 0.1F is written as 0.1 without
// float noise, an empty optional as null and the mood as its number.
constexpr std::string_view kNewParrot =
    R"({"name":"Rex","heartbeats":0,"weight":0.1,"words":{"value":3},"meals":[true],"perch":null,"mood":0})";

TEST(JsonTest, RecordSurvivesTheRoundTripExactly) {
    EXPECT_EQ(ToJson(Parrot{}), kNewParrot);
    // Takes the largest 64-bit integer, which a detour through double would change, and a whole
    // float that must keep its ".0".
    const std::string text = R"({"name":"\"é\n","heartbeats":9223372036854775807,"weight":2.0,)"
                             R"("words":{"value":-4},"meals":[],"perch":{"x":1.5,"y":-1e+20},"mood":1})";
    EXPECT_EQ(ToJson(FromJson<Parrot>(text)), text);
}

TEST(JsonTest, OutsideMemberOfTheWrongTypeKeepsItsDefaultAndSparesTheOthers) {
    // Several values miss by a single step: 9223372036854775808 is one above the 64-bit maximum
    // and 2147483648 one above the 32-bit one. One wrong element refuses the whole list, and a
    // bare 7 or [1,2] is shorthand for authored text alone.
    for (const std::string member :
         {R"("name":5)", R"("heartbeats":9223372036854775808)", R"("heartbeats":1.5)", R"("weight":1e300)",
          R"("words":7)", R"("words":{"value":2147483648})", R"("meals":[false,0])", R"("meals":null)",
          R"("perch":[1,2])", R"("unknown":1)"}) {
        auto parrot = FromJson<Parrot>("{" + member + R"(,"mood":1})");
        // Mood comes after the bad member, so reading it proves that reading went on; it is then
        // reset to allow the comparison with the defaults.
        EXPECT_EQ(std::exchange(parrot.mood, Mood::Calm), Mood::Cross) << member;
        EXPECT_EQ(ToJson(parrot), kNewParrot) << member;
    }
}

TEST(JsonTest, TextThatIsNoRecordIsRefused) {
    // The nesting sits in an unknown member, yet must end in a FormatError and not exhaust the
    // stack.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "{", "[]", "null", R"({"weight":1e999})", deep}) {
        EXPECT_THROW(FromJson<Parrot>(text), FormatError) << text.substr(0, 20);
    }
}

TEST(JsonTest, AuthoredTextHasShorthands) {
    const auto parrot = FromJson<Parrot>(R"({"words": 8, /* tired */ "perch": [1, 2], "mood": "Cross"})",
                                         JsonSource::Authored);
    EXPECT_EQ(parrot.words.Value(), 8);
    EXPECT_EQ(parrot.perch, Vec2(1, 2));
    EXPECT_EQ(parrot.mood, Mood::Cross);
}

// An object that keeps the order of its members looks through them all for each one added, so that a text
// with 160,000 unknown members once took 13 s to read where one with 40,000 took 1.
TEST(JsonTest, ATextFromOutsideCostsInProportionToItsMembers) {
    const auto [many, fourTimesAsMany] = SecondsToReadAmongManyMembers(
        R"("name":"Polly")",
        [](const std::string& text, int) { EXPECT_EQ(FromJson<Parrot>(text).name, "Polly"); });
    // Four times the members should take about 4 times as long, while quadratic cost would take
    // 16; 8 lies between and leaves room for noise.
    EXPECT_LT(fourTimesAsMany, 8 * many);
}

}  // namespace
}  // namespace quoits

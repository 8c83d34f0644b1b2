/*
 * Checks which value a remote setting reads as: the one just fetched, the one stored by the last
 * good fetch, or the built-in default. The fixture points services.json at an address, restarts
 * the engine, starts the kernel and waits for the answer, so a call of StartServing is a whole new
 * run. The memory disk outlives these restarts and carries remote_values.json from one run to the
 * next, which is what the tests of stored and damaged values build on.
 */
#include "game_support/kernel_test.h"
#include "game_support/service_support.h"
#include "services/analytics_controller.h"
#include "services/remote_config_event.h"
#include "support/http_server.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

using enum RemoteConfigKey;

class RemoteConfigTest : public EngineTest {
protected:
    // The asset has to be there before the kernel starts, and frames run before the wait because
    // WaitForAnswers gives time to requests that are already in flight.
    void StartFetching(const std::string& address) {
        AddAsset("services.json", ServicesFetchingFrom(address));
        Restart();
        StartKernel(*this);
        Frames();
        WaitForAnswers();
    }

    // The route is set before the fetch, since a path without one answers 404. Calling this again
    // replaces the answer at the same path.
    void StartServing(std::string_view body, int status = 200) {
        server.Serve("/config", body, status);
        StartFetching(server.Address("/config"));
    }

    // The tests serve or store 5 and expect 21, the default, wherever no usable value came
    // through.
    static std::int64_t Gap() { return AnalyticsController::GetLongValue(interstitial_time_gap); }

    HttpServer server;
};

// StartKernel is not called here, so these answers can come neither from a fetch nor from a stored
// file.
TEST_F(RemoteConfigTest, TheDefaultsAnswerBeforeThereIsAKernel) {
    EXPECT_TRUE(AnalyticsController::GetBooleanValue(show_interstitial_on_start));
    EXPECT_EQ(RemoteConfigController::GetValue(time_wait_interstitial_on_start).DoubleValue(), 3);
    EXPECT_FALSE(RemoteConfigController::HasValue(more_game));
    EXPECT_FALSE(RemoteConfigController::HasValue(policy_url));
    EXPECT_THAT(AnalyticsController::GetStringValue(speed_ups), testing::StartsWith(R"({"list":[{"x":2)"));
}

// A value that does not fit its key falls back to the default, not to the last good value: the
// third row reads 21 although the second has just stored one that reads as 5.
TEST_F(RemoteConfigTest, AValueOfTheWrongKindReadsAsTheDefault) {
    // `served` is raw JSON, so 5 is a number and "5" in quotes is a string; both read as 5.
    // 18446744073709551615 is 2^64 - 1, too large for a signed 64-bit integer. An object reads as
    // its compact text, without the space that was served.
    const struct {
        RemoteConfigKey key;
        const char* served;
        const char* read;
    } cases[] = {
        {interstitial_time_gap, "5", "5"},
        {interstitial_time_gap, R"("5")", "5"},
        {interstitial_time_gap, R"("5 s")", "21"},
        {interstitial_time_gap, R"("")", "21"},
        {interstitial_time_gap, R"("nan")", "21"},
        {interstitial_time_gap, "true", "21"},
        {interstitial_time_gap, "[5]", "21"},
        {interstitial_time_gap, "null", "21"},
        {interstitial_time_gap, "1e300", "21"},
        {interstitial_time_gap, "18446744073709551615", "21"},
        {time_wait_interstitial_on_start, "1.5", "1.5"},
        {display_list_view_ads, "false", "false"},
        {display_list_view_ads, "0", "true"},
        {policy_url, "7", ""},
        {replace_level, R"({"levels": []})", R"({"levels":[]})"},
        {ab_profile, "2", "2"},
    };
    for (const auto& [key, served, read] : cases) {
        // Doubled braces are literal ones to fmt, so the first row serves
        // {"interstitial_time_gap": 5}.
        StartServing(fmt::format(R"({{"{}": {}}})", EnumName(key), served));
        EXPECT_EQ(AnalyticsController::GetStringValue(key), read) << served;
    }
}

TEST_F(RemoteConfigTest, TheLastValuesServeUntilAFetchSucceedsAgain) {
    constexpr std::string_view kServed = R"({"interstitial_time_gap": 5})";
    StartServing(kServed);
    EXPECT_TRUE(*AnalyticsController::RemoteReady);
    EXPECT_THAT(server.Requests(), testing::ElementsAre("/config"));
    // The answer is stored byte for byte, and the same comparison after the failed fetches shows
    // that they leave the file alone.
    EXPECT_EQ(TheDisk().Content("remote_values.json"), kServed);

    StartFetching(server.RefusingAddress());
    EXPECT_EQ(Gap(), 5);
    // The first answer is a proper object with a failing status; the others succeed, but their
    // bodies are not JSON objects. Both status and shape have to be right.
    for (const auto& [body, status] : {std::pair("{}", 500), {"<html>", 200}, {"[1]", 200}, {"", 200}}) {
        StartServing(body, status);
        EXPECT_EQ(Gap(), 5) << body;
        EXPECT_FALSE(*AnalyticsController::RemoteReady);
        EXPECT_EQ(EventsOn(TheDisk()).back(), "analytics app_loading");
        EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("no remote values: "))) << body;
        EXPECT_EQ(TheDisk().Content("remote_values.json"), kServed);
    }

    // Without an address the status still becomes Fetched, and the stored 5 is dropped: read
    // afresh after the restart, the gap is 21 again.
    StartFetching("");
    EXPECT_EQ(*RemoteConfigController::FetchStatus, ConfigFetchStatus::Fetched);
    Restart();
    EXPECT_EQ(Gap(), 21);
}

TEST_F(RemoteConfigTest, DamagedStoredValuesAreSetAside) {
    constexpr std::string_view kDamaged = R"({"interstitial_time_gap": 5)";
    TheDisk().Put("remote_values.json", std::string(kDamaged));
    EXPECT_EQ(Gap(), 21);
    // Taking the errors also clears them; any left over would fail the test when the fixture is
    // destroyed.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("remote_values.json is damaged")));

    // Whether there is nothing to fetch from, or the fetch fails.
    for (const std::string& address : {std::string(), server.RefusingAddress()}) {
        // Clearing the old copy makes each round prove its own set-aside. The restart inside
        // StartFetching is what lets storage see the file put here, as it reads a file once in a
        // run.
        TheDisk().Remove("remote_values.json.damaged");
        TheDisk().Put("remote_values.json", std::string(kDamaged));
        StartFetching(address);
        EXPECT_EQ(Gap(), 21) << address;
        EXPECT_EQ(TheDisk().Content("remote_values.json.damaged"), kDamaged) << address;
        EXPECT_FALSE(TheDisk().Has("remote_values.json")) << address;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("remote_values.json is damaged")));
    }
}

// A fetched answer near the limit of a body holds some 430,000 members, and the object that keeps their order
// once took minutes to read one, looking through all those it held for each one it took in. The values
// stored from the last fetch are read the same way, here on this thread.
TEST_F(RemoteConfigTest, ValuesOfManyMembersCostInProportionToThem) {
    const auto [many, fourTimesAsMany] = SecondsToReadAmongManyMembers(
        R"("interstitial_time_gap":5)", [this](const std::string& text, int members) {
            TheDisk().Put("remote_values.json", text);
            // Without these resets the second, larger text would not be read, because the values
            // of the first would still answer.
            Use<Storage>().Reset();
            Use<RemoteValues>().Reset();
            EXPECT_EQ(Gap(), 5);
            // This value depends on the number of members, so values kept from a text of another
            // size would fail here.
            EXPECT_EQ(Use<RemoteValues>().GetValue("key 1").LongValue(), members - 1);
        });
    // With four times the members, a linear reader takes about 4 times as long and a quadratic one
    // about 16 times; 8 lies between, with room for noise.
    EXPECT_LT(fourTimesAsMany, 8 * many);
}

// The end date is the second field plus the third, 18000 + 7 = 18007. A text with two fields
// raises an error.
TEST(RemoteConfigEvent, IsReadFromItsText) {
    const auto event = RemoteConfigEvent::FromSerialized("1,18000,7");
    EXPECT_EQ(event.EventEnum, EventEnum::SuperFatherDay);
    EXPECT_EQ(event.EndEpochDate(), 18007);
    EXPECT_EQ(event.ToSerialized(), "1,18000,7");
    EXPECT_THROW(RemoteConfigEvent::FromSerialized("1,18000"), Error);
}

}  // namespace
}  // namespace quoits

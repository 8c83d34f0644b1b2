/*
 * Tests a dictionary that is stored as two parallel lists, Keys and Items, with a lookup on top of
 * them. The lists are what is loaded and saved, and they keep the order of insertion, so the tests
 * compare the written text. The rest deals with who hears of a change, what a clone takes along,
 * and lists that no longer match.
 */
#include "foundation/serializable_dictionary.h"

#include "engine/reflect/json.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using StoredDictionary = EngineTest;

TEST_F(StoredDictionary, ALoadedOneIsReadChangedAndWrittenInOrder) {
    auto counts =
        FromJson<IntegerSerializableDictionary>(R"({"Keys":[9,4],"DefaultValue":1,"Items":[10,20]})");
    // Drops the lookup but not the lists, so the next read still finds key 4.
    counts.ClearDict();
    EXPECT_EQ(counts.Item(4), 20);
    // An unknown key reads as the default without being added.
    EXPECT_EQ(counts.Item(5), 1);
    EXPECT_FALSE(counts.Exist(5));

    // The value equals the default and is stored all the same. Key 9 is then changed in its old
    // place, not moved to the end.
    counts.SetItem(2, 1);
    counts.SetItem(9, 11);
    EXPECT_EQ(ToJson(counts), R"({"Keys":[9,4,2],"DefaultValue":1,"Items":[11,20,1]})");
}

TEST_F(StoredDictionary, EachKindHasItsStoredForm) {
    BooleanSerializableDictionary flags;
    flags.SetItem(3, true);
    EXPECT_EQ(ToJson(flags), R"({"Keys":[3],"DefaultValue":false,"Items":[true]})");
    // Missing lists load as empty ones, which leaves the default for any key.
    EXPECT_EQ(FromJson<DoubleSerializableDictionary>(R"({"DefaultValue":3})").Item(0), 3.0);

    const std::string fleetText = R"({"Keys":[0],"Items":[{"Level":2,"StarUpgraded":1}]})";
    const auto fleet = FromJson<AirshipSerializableDictionary>(fleetText);
    EXPECT_EQ(ToJson(fleet), fleetText);
    EXPECT_EQ(fleet.Item(1), nullptr);
    // The clone holds the same record as the original, not a copy of it.
    EXPECT_EQ(fleet.Clone().Item(0), fleet.Item(0));
}

TEST_F(StoredDictionary, OnlyTheIntegerKindKeepsQuietAboutAnIdleWrite) {
    std::vector<int> heard;
    IntegerSerializableDictionary counts;
    LongSerializableDictionary ticks;
    // Reading the item inside the handler gives the new 5, so the change is stored before it is
    // announced.
    counts.OnChanged.Subscribe([&](int key) { heard.push_back(counts.Item(key)); });
    ticks.OnChanged.Subscribe([&](int key) { heard.push_back(key); });
    for (int i = 0; i < 2; ++i) {
        counts.SetItem(2, 5);
        ticks.SetItem(7, 5);
    }
    // In the second round the integer kind stays silent because 5 is already there, but the long
    // kind reports key 7 again.
    EXPECT_THAT(heard, ElementsAre(5, 7, 7));
}

TEST_F(StoredDictionary, ACloneHasNeitherTheDefaultNorTheWatchers) {
    IntegerSerializableDictionary source;
    source.DefaultValue = 1;
    source.SetItem(2, 5);
    // Subscribed after the source was filled, so a failure here can come just from the clone's
    // write reaching the source's watchers.
    source.OnChanged.Subscribe([] { ADD_FAILURE(); });

    auto clone = source.Clone();
    clone.SetItem(2, clone.Item(2) + 1);
    EXPECT_EQ(ToJson(clone), R"({"Keys":[2],"DefaultValue":0,"Items":[6]})");
    EXPECT_EQ(source.Item(2), 5);
}

TEST_F(StoredDictionary, ADamagedOneKeepsItsWholePairs) {
    for (const char* text : {R"({"Keys":[1,2,3],"Items":[10,20]})", R"({"Keys":[1,2],"Items":[10,20,30]})",
                             R"({"Keys":[1,1,2],"Items":[10,99,20]})"}) {
        auto counts = FromJson<IntegerSerializableDictionary>(text);
        // The repair happens while loading, with one message, before anything is read.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("damaged")));
        counts.SetItem(3, 7);
        // The new key 3 gets 7: the surplus 30 of the second text must not be left behind for it
        // to pick up.
        EXPECT_EQ(ToJson(counts), R"({"Keys":[1,2,3],"DefaultValue":0,"Items":[10,20,7]})");
    }
}

TEST_F(StoredDictionary, ItemsRemovedBehindItsBackAreReported) {
    IntegerSerializableDictionary counts;
    counts.SetItem(1, 10);
    counts.Items.clear();
    // A known key without its item throws, unlike an unknown key, since the default would hide the
    // loss.
    EXPECT_THROW(counts.Item(1), IndexError);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("lost items")));
}

}  // namespace
}  // namespace quoits

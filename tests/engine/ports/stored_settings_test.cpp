/*
 * Checks the settings store against a disk held in memory: what is written and when, what a
 * restart reads back, and how damaged or unreadable files are handled. The settings are kept in
 * static state, so Restart drops that state while the disk keeps its files, and the next access
 * reads the file again. A test therefore prepares the disk before it first touches a setting.
 */
#include "engine/ports/stored_settings.h"

#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "support/error_lines.h"
#include "support/memory_storage.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

using namespace StoredSettings;

class StoredSettingsTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the static state is gone while the ports it uses
    // still exist.
    ~StoredSettingsTest() override { ResetStatics(); }

    void Restart() {
        ResetStatics();
        storage.Reset();
    }

    ErrorLines errors;
    // Owns the storage; the two references below point into it, so it must stay declared before
    // them.
    Ports ports;
    MemoryStorage& storage = ports.Provide<Storage, MemoryStorage>();
    MemoryDisk& disk = storage.Disk();
};

TEST_F(StoredSettingsTest, EachChangeIsInTheFileAtOnceAndOnlyAChangeIsWritten) {
    for (int pass = 0; pass < 2; ++pass) {
        SetInt("played", 1);
        SetFloat("share", 0.1F);
        SetString("game", R"({"a":1})");
        DeleteKey("absent");
    }
    EXPECT_EQ(disk.Content("settings.json"), R"({"game":"{\"a\":1}","played":1,"share":0.1})");
    // One write for each of the three settings in the first pass. The second pass sets equal
    // values, and deleting an absent key changes nothing, so neither writes.
    EXPECT_EQ(disk.WriteCount("settings.json"), 3);

    DeleteKey("game");
    EXPECT_FALSE(HasKey("game"));
    EXPECT_EQ(disk.Content("settings.json"), R"({"played":1,"share":0.1})");
}

TEST_F(StoredSettingsTest, ValuesAndTheirTypesSurviveARestart) {
    // The length is given because the text holds a zero byte, at which it would otherwise end: 9
    // bytes up to the space and 3 for the last character.
    const std::string text("line\n\"\\\0 \xE3\x81\x82", 12);
    SetString("odd \"key\"", text);
    // A lone 0xFF is not valid UTF-8; storing it must neither log an error nor keep the other
    // settings from being read back.
    SetString("not UTF-8", "\xFF");
    SetInt("least", std::numeric_limits<int>::min());
    SetFloat("most", std::numeric_limits<float>::max());
    SetFloat("whole", 2);
    // JSON has no NaN, so it is refused before anything changes, and the 2 set above is still
    // there after the restart.
    EXPECT_THROW(SetFloat("whole", std::numeric_limits<float>::quiet_NaN()), ArgumentError);
    Restart();

    EXPECT_EQ(GetString("odd \"key\""), text);
    EXPECT_EQ(GetInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(GetFloat("most"), std::numeric_limits<float>::max());
    EXPECT_EQ(GetFloat("whole"), 2);
    // A float stays a float across the restart even when it is whole, so reading it as an int
    // gives the default.
    EXPECT_EQ(GetInt("whole", -1), -1);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

TEST_F(StoredSettingsTest, AMemberOfTheWrongTypeReadsAsTheDefaultAndIsKept) {
    // 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits. The names are in
    // sorted order, since that is how the file is written.
    const std::string members = R"("big":4294967297,"good":3,"huge":1e+300,"list":[1,{}],"text":"7")";
    disk.Put("settings.json", "{" + members + "}");
    for (const char* key : {"big", "huge", "list", "text", "absent"}) EXPECT_EQ(GetInt(key, -1), -1) << key;
    EXPECT_EQ(GetFloat("huge", -1), -1);
    EXPECT_EQ(GetString("good", "default"), "default");
    // An int may be read as a float, though not the other way round.
    EXPECT_EQ(GetFloat("good"), 3);

    SetInt("z", 0);
    // Writing another setting leaves the members that could not be read as they were.
    EXPECT_EQ(disk.Content("settings.json"), "{" + members + R"(,"z":0})");
}

TEST_F(StoredSettingsTest, ADamagedFileIsLoggedAndKeptBeside) {
    // An empty file, one cut short, a valid text that is no object, and nesting deep enough to
    // exhaust a recursive reader.
    for (const std::string& damaged : {std::string(), std::string(R"({"played":1,)"), std::string("[1]"),
                                       R"({"a":)" + std::string(100'000, '[')}) {
        // The restart makes the next access read the new file; SetFiles then replaces all files,
        // so the copy saved in the previous pass is gone too.
        Restart();
        errors.lines.clear();
        disk.SetFiles({{"settings.json", damaged}});
        EXPECT_FALSE(HasKey("played"));
        SetInt("new", 1);
        // The damaged text is kept unchanged under another name, so the new settings do not
        // overwrite it.
        EXPECT_EQ(disk.Files(), (MemoryDisk::Snapshot{{"settings.json", R"({"new":1})"},
                                                      {"settings.json.damaged", damaged}}));
        EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("settings.json")));
    }
}

TEST_F(StoredSettingsTest, WithAnUnreadableFileSettingsLastForTheRunOnly) {
    disk.Put("settings.json", R"({"level":40})");
    disk.SetUnreadable("settings.json");
    // Works in memory alone: had it been saved, the restart would find 1 and the player's 40 would
    // be lost.
    SetInt("level", 1);
    EXPECT_EQ(GetInt("level"), 1);

    disk.SetUnreadable("settings.json", false);
    Restart();
    EXPECT_EQ(GetInt("level"), 40);
}

// An object that keeps the order of its members looked through them all for each one it took in.
TEST_F(StoredSettingsTest, AFileOfManyMembersCostsInProportionToThem) {
    const auto [many, fourTimesAsMany] =
        SecondsToReadAmongManyMembers(R"("played":1)", [this](const std::string& text, int) {
            // Each timing starts from a dropped state, or GetInt would answer from the previous
            // text without reading this one.
            Restart();
            disk.Put("settings.json", text);
            EXPECT_EQ(GetInt("played"), 1);
        });
    // Linear cost gives a factor near 4 and quadratic cost one near 16, so 8 separates the two.
    EXPECT_LT(fourTimesAsMany, 8 * many);
}

}  // namespace
}  // namespace quoits

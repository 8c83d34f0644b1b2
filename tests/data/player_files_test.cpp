// What the player's three files hold, and that no restart, calendar or disk loses any of it.

#include <cstdint>
#include <limits>

#include "core/events.h"
#include "core/messages.h"
#include "data/player_data_controller.h"
#include "foundation/dates.h"
#include "game_support/kernel_test.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using namespace PlayerDataController;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Each name stands for one record, and the tests use it both to read the disk and as a key into a
// snapshot.
constexpr const char* kPlayerFile = "PlayerData.json";
constexpr const char* kDailyFile = "PlayerDailyData.json";
constexpr const char* kWeeklyFile = "PlayerWeeklyData.json";

// These three days tell the two calendar limits apart. 7 March 2026 is a Saturday, so midnight
// into Sunday ends a day within the same week, while midnight into Monday ends both the day and
// the week.
constexpr DateTime kSaturday = std::chrono::local_days(2026y / 3 / 7);
constexpr DateTime kSunday = kSaturday + 24h;
constexpr DateTime kMonday = kSunday + 24h;

/// One value from each file.
struct Progress {
    // The level has no period, today's value goes back to 0 with a new day, and this week's with a
    // new week. Three separate numbers let a test see which of the records was lost, kept or
    // reset.
    int level = 0;
    int today = 0;
    int thisWeek = 0;

    // Reads the live records, not the disk, so it says something about the files only after a
    // restart. It must read the same index 1 that Make sets.
    static Progress Current() {
        return {PlayerData().CurrentLevel.Value(), PlayerDailyData().AdsRewardTaken.Item(1),
                PlayerWeeklyData().ShopPriceStock.Item(1)};
    }

    /// None of these changes marks its record.
    void Make() const {
        PlayerData().CurrentLevel.Set(level);
        PlayerDailyData().AdsRewardTaken.SetItem(1, today);
        PlayerWeeklyData().ShopPriceStock.SetItem(1, thisWeek);
    }

    // GoogleTest compares with this operator and prints a mismatch through PrintTo, which it finds
    // by argument lookup.
    bool operator==(const Progress&) const = default;
    friend void PrintTo(const Progress& p, std::ostream* out) {
        *out << fmt::format("level {}, today {}, this week {}", p.level, p.today, p.thisWeek);
    }
};

// The helpers differ in what happens to unsaved changes: StartWith drops them because it kills the
// game, while QuitAndStartAt lets the game save first and then carries its files over to the new
// time.
class PlayerFilesTest : public KernelTest {
protected:
    /// Kills the game and starts it at `now` on those files.
    void StartWith(const MemoryDisk::Snapshot& files, DateTime now) {
        // The running engine goes first, so that the files and the clock change while no game is
        // using them. The new game then finds both in place when it loads.
        StopEngine();
        TheDisk().SetFiles(files);
        TheClock().SetNow(now);
        RestartAfterKill();
    }

    // Keeps the clock where it stands. After FilesOf, that is the time at which the files were
    // made, so no period ends in between.
    void StartWith(const MemoryDisk::Snapshot& files) { StartWith(files, TheClock().Now()); }

    // The snapshot is taken after Quit has saved, so changes made just before the call are in it.
    void QuitAndStartAt(DateTime now) {
        TheEngine().Quit();
        StartWith(TheDisk().Files(), now);
    }

    // Plays a short game on an empty disk and returns what quitting left there. Afterwards the
    // engine has quit and the clock stays at `now`, so a test has to start the game again before
    // it plays on.
    MemoryDisk::Snapshot FilesOf(const Progress& progress, DateTime now) {
        StartWith({}, now);
        progress.Make();
        TheEngine().Quit();
        return TheDisk().Files();
    }
};

TEST_F(PlayerFilesTest, ANewPlayersFilesHaveExactlyTheseMembers) {
    // Two quests are to be drawn but the table holds one, so the daily file below must list a
    // single id, [0].
    AddAsset("Profile0/Database/QuestDatabase.json",
             R"({"RandomDailyQuestTake": 2, "RandomDailyQuests": [{}]})");
    StartWith({}, kMonday);
    // FreeEnergyTimeTick is expected to hold the moment the record was made, so the time is noted
    // before Wait moves the clock on. Three seconds are enough for one saving tick.
    const double created = VarnExtensions::TotalSeconds(TheClock().Now());
    PlayerData();
    Wait(3);

    // In the forms, doubled braces stand for literal ones and single braces for an argument:
    // "Gold":{zero} becomes "Gold":{"value":0}. The inserted texts are not parsed again, so they
    // keep plain braces. The form is a variable, which fmt accepts only through fmt::runtime.
    const auto expand = [&](const char* form) {
        return fmt::format(fmt::runtime(form), fmt::arg("ints", R"({"Keys":[],"DefaultValue":0,"Items":[]})"),
                           fmt::arg("flags", R"({"Keys":[],"DefaultValue":false,"Items":[]})"),
                           fmt::arg("zero", R"({"value":0})"), fmt::arg("created", created));
    };
    // The whole text is compared, so a member that is renamed, moved, added or dropped fails here,
    // as does a changed default. The keys 11, 13, 12, 14 are not in numeric order, so sorting them
    // would fail as well.
    EXPECT_EQ(
        TheDisk().Content(kPlayerFile),
        expand(R"({{"Retry":0,"IsMusicEnable":{{"value":1}},"IsSoundEnable":{{"value":1}},)"
               R"("IsVibrationEnable":{zero},"CurrentLevel":{zero},"Energy":{zero},"Gold":{zero},)"
               R"("Diamond":{zero},"Medal":{zero},"Spin":{zero},"CurrentPlane":{zero},)"
               R"("CurrentSupport1":{{"value":-1}},"CurrentSupport2":{{"value":-1}},"StarHuntLevel":{zero},)"
               R"("LevelProgress":{{"LevelStarList":[]}},"LevelProgressBoss":{{"LevelStarList":[]}},)"
               R"("PlayerAirshipData":{{"PlaneData":{{"Keys":[0],"Items":[{{"Level":0,"StarUpgraded":0}}]}},)"
               R"("SupportData":{{"Keys":[],"Items":[]}}}},)"
               R"("PlayerInventory":{{"FragmentOfPlane":{ints},"FragmentOfSupport":{ints},)"
               R"("BoxInventory":{ints},"SpecialPlaneFragment":0,"SpecialSupportFragment":0}},)"
               R"("GiveAwayChecker":{flags},)"
               R"("AchievementData":{{"Keys":[11,13,12,14],"DefaultValue":0,"Items":[1,1,0,0]}},)"
               R"("AchievementChecker":{ints},"ShopPriceStockLifeTime":{ints},"GalaxyBoxes":{ints},)"
               R"("SpaceBoxes":{ints},"AdsUnlockPlane":{ints},"AdsUnlockSupport":{ints},)"
               R"("DailyGiftChecker":{zero},"AdsRewardCounter":{ints},"AdsRewardTaken":{ints},)"
               R"("AdsTimeTick":{ints},"Subscriptions":{ints},"BestEndlessWave":0,)"
               R"("FreeEnergyTimeTick":{created},"EpochDate":20521,"IsEnergyFull":false,)"
               R"("TutorialFinished":{flags}}})"));
    EXPECT_EQ(
        TheDisk().Content(kDailyFile),
        expand(R"({{"DailyGiftChecked":false,"EndlessRewardToday":{zero},"SubscriptionChecked":{flags},)"
               R"("DailyQuestData":{ints},"DailyQuestChecker":{flags},"ShopPriceStock":{ints},)"
               R"("Challenges":{flags},"AdsRewardCounter":{ints},"AdsRewardTaken":{ints},)"
               R"("AdsTimeTick":{ints},"RandomQuestIds":[0],"VisitEndlessMode":false,)"
               R"("VisitChallengeMode":false,"VisitStarterPack":false,"VisitSuperSupplyPack":false,)"
               R"("VisitDailyGift":false,"VisitGemSaleOff":true,"OnlineGiftStep":0}})"));
    EXPECT_EQ(TheDisk().Content(kWeeklyFile), expand(R"({{"ShopPriceStock":{ints},"Changed":true}})"));
    // 1 January 2026 is day 20454 counted from 1 January 1970, and 9 March comes 67 days later,
    // which gives 20521. Week 11 is the ISO week that begins on that Monday.
    EXPECT_EQ(LastEpochDate(), 20521);
    EXPECT_EQ(LastEpochWeek(), 11);
    EXPECT_EQ(ReactivePlayerDailyData::FilePath(), TheDisk().Folder() / kDailyFile);
}

TEST_F(PlayerFilesTest, LargeNumbersSurviveExactly) {
    // A double holds 53 bits exactly, so it would round this value, 9223372036854775805, up to
    // 2^63. The test fails if the number passes through floating point on its way to the file or
    // back.
    constexpr std::int64_t kLarge = std::numeric_limits<std::int64_t>::max() - 2;
    PlayerData().AdsTimeTick.SetItem(15, kLarge);
    Restart();
    EXPECT_EQ(PlayerData().AdsTimeTick.Item(15), kLarge);
}

TEST_F(PlayerFilesTest, TheTickAPauseAndQuittingEachSaveEveryChange) {
    // Each way has to save by itself, since the game is killed right after it and just the files
    // remain.
    const std::function<void()> ways[] = {[&] { Wait(3); }, [&] { SetInForeground(false); },
                                          [&] { TheEngine().Quit(); }};
    Progress progress;
    for (const auto& save : ways) {
        // The values go 1, 2, 3, then 2, 4, 6, then 3, 6, 9. All three change in each round, so a
        // file left over from the round before cannot pass for a fresh save.
        progress = {progress.level + 1, progress.today + 2, progress.thisWeek + 3};
        progress.Make();
        save();
        RestartAfterKill();
        EXPECT_EQ(Progress::Current(), progress);
    }
}

TEST_F(PlayerFilesTest, EveryTickIsAnnouncedThoughNothingNewIsWritten) {
    int announced = 0;
    PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe(
        [&] { ++announced; });
    // A tick comes every three seconds, so nine seconds bring three announcements. The write count
    // of 1 shows that a record without changes is not written again.
    Wait(9);
    EXPECT_EQ(announced, 3);
    for (const char* file : {kPlayerFile, kDailyFile, kWeeklyFile}) EXPECT_EQ(TheDisk().WriteCount(file), 1);
}

TEST_F(PlayerFilesTest, AFaultyListenerDoesNotKeepTheOtherRecordsFromTheirFiles) {
    // The exception has to end up as one reported error, without cutting short the saving that
    // Restart relies on.
    PlayerDataController::EventAggregator().GetEvent<PlayerDataChangedEvent>().Subscribe(
        [] { throw Error("faulty"); });
    Progress{1, 2, 3}.Make();
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre("faulty"));
    EXPECT_EQ(Progress::Current(), (Progress{1, 2, 3}));
}

TEST_F(PlayerFilesTest, ARestartAcrossMidnightEndsTheDayAndAcrossAWeeksEndTheWeekToo) {
    // Both times fall on the same Saturday, 9:00 and 23:59, so nothing is reset yet.
    StartWith(FilesOf({7, 1, 2}, kSaturday + 9h), kSaturday + 23h + 59min);
    EXPECT_EQ(Progress::Current(), (Progress{7, 1, 2}));

    QuitAndStartAt(kSunday + 1min);
    EXPECT_EQ(Progress::Current(), (Progress{7, 0, 2}));
    // This kill comes without a save by the test. If the first start on Sunday had stored the new
    // date but left the old daily file, this one would see an unchanged date and load today = 1
    // again.
    RestartAfterKill();
    EXPECT_EQ(Progress::Current(), (Progress{7, 0, 2})) << "yesterday's file was taken for today's";

    Progress{8, 3, 4}.Make();
    QuitAndStartAt(kMonday + 1min);
    EXPECT_EQ(Progress::Current(), (Progress{8, 0, 0}));
    RestartAfterKill();
    EXPECT_EQ(Progress::Current(), (Progress{8, 0, 0}));
}

TEST_F(PlayerFilesTest, MidnightInPlayKeepsTheUnsavedChangesOfAWeekThatGoesOn) {
    // The game starts one second before midnight and the wait ends half a second after it, well
    // before the first saving tick at three seconds. The level and the week's value are therefore
    // still unsaved when the day changes.
    StartWith({}, kSunday - 1s);
    const ReactivePlayerDailyData& daily = PlayerDailyData();
    std::vector<NotifyEnum> refreshed;
    SubjectController::OnNotifyCheckerSubject->Subscribe([&](NotifyEnum kind) { refreshed.push_back(kind); });
    Progress{7, 1, 2}.Make();

    Wait(1.5);
    EXPECT_EQ(Progress::Current(), (Progress{7, 0, 2}));
    // The daily record is reset in place. Code that holds a reference to it, as this test does,
    // goes on seeing the current day.
    EXPECT_EQ(&PlayerDailyData(), &daily);
    EXPECT_THAT(refreshed, ElementsAre(NotifyEnum::All));

    Progress{7, 5, 2}.Make();
    // The date has not changed since midnight, so a second call must leave the 5 alone.
    OnNewDay();
    Restart();
    EXPECT_EQ(Progress::Current(), (Progress{7, 5, 2}));
}

TEST_F(PlayerFilesTest, ADamagedFileIsKeptAsideAndOnlyItsRecordStartsAfresh) {
    const MemoryDisk::Snapshot sound = FilesOf({7, 1, 2}, kMonday);
    // Each case pairs the damaged file with what should be left. Without the player file the level
    // falls to 0, yet today stays 1 and the week 2, so losing that record must not end the day or
    // the week.
    const std::pair<std::string, Progress> cases[] = {
        {kPlayerFile, {0, 1, 2}}, {kDailyFile, {7, 0, 2}}, {kWeeklyFile, {7, 1, 0}}};
    for (const auto& [file, left] : cases) {
        // The three kinds of damage are text cut off after 30 characters, an empty file, and valid
        // JSON that is an array where an object belongs.
        for (const std::string& damage : {sound.at(file).substr(0, 30), std::string(), std::string("[1]")}) {
            SCOPED_TRACE(fmt::format("{}: {}", file, damage));
            MemoryDisk::Snapshot files = sound;
            files[file] = damage;
            StartWith(files);
            EXPECT_EQ(Progress::Current(), left);
            Restart();
            EXPECT_EQ(Progress::Current(), left);
            // There were two starts but one error, so the first start must have replaced the
            // damaged file with a sound one. The bytes as they were found stay in the copy.
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(file + " is damaged")));
            EXPECT_EQ(TheDisk().Files().at(file + ".damaged"), damage);
        }
    }
}

TEST_F(PlayerFilesTest, AMemberThatIsMissingOrOfTheWrongTypeTakesItsDefault) {
    // Retry, IsMusicEnable and LevelProgress have the wrong type, Gold is null, one support is
    // null, and New is unknown. None of them may keep CurrentLevel from being read.
    StartWith({{kPlayerFile, R"({"Retry":"x","IsMusicEnable":7,"CurrentLevel":{"value":12},"Gold":null,
        "LevelProgress":[],"PlayerAirshipData":{"SupportData":{"Keys":[4,5],"Items":[null,{"Level":3}]}},"New":1})"}});
    EXPECT_EQ(PlayerData().CurrentLevel.Value(), 12);
    EXPECT_EQ(PlayerData().Retry, 0);
    EXPECT_TRUE(PlayerData().IsMusicEnable.BoolValue());
    EXPECT_EQ(PlayerData().CurrentSupport1.Value(), -1);
    // The null support counts as Level 0. With each support adding its Level plus one, the total
    // is (0 + 1) + (3 + 1) = 5.
    EXPECT_EQ(PlayerData().AchievementData.Item(static_cast<int>(QuestEnum::TotalDroneLevelUpgraded)), 5);
}

TEST_F(PlayerFilesTest, UnreadableFilesAreLeftAloneAndNotMistakenForALaterPeriod) {
    const MemoryDisk::Snapshot saved = FilesOf({7, 1, 2}, kSunday);
    const auto setUnreadable = [&](bool unreadable) {
        for (const char* file : {kPlayerFile, kDailyFile, kWeeklyFile})
            TheDisk().SetUnreadable(file, unreadable);
    };
    // The fault is set before the start, so the first loading on Monday already meets it.
    setUnreadable(true);
    StartWith(saved, kMonday);
    Progress{1, 5, 6}.Make();
    OnNewDay();
    EXPECT_EQ(Progress::Current(), (Progress{1, 5, 6})) << "the day began a second time";
    TheEngine().Quit();
    // The game could not read these files, so quitting must not replace them with the values it
    // made up. settings.json has to stay as it was on Sunday too.
    for (const char* file : {kPlayerFile, kDailyFile, kWeeklyFile, "settings.json"}) {
        EXPECT_EQ(TheDisk().Content(file), saved.at(file));
    }
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));

    setUnreadable(false);
    RestartAfterKill();
    // The level is back, and the day and week are over because the files date from Sunday. Had the
    // blind start stored Monday's date, the old 1 and 2 would now pass for current.
    EXPECT_EQ(Progress::Current(), (Progress{7, 0, 0}));
}

TEST_F(PlayerFilesTest, WhatAFullDiskRefusedIsWrittenOnceItHasRoom) {
    StartWith(FilesOf({7, 1, 2}, kMonday));
    Wait(0.1);  // The services have events to note as they start.
    // Taken after the services have written their events, so that these do not count as a change
    // below.
    const MemoryDisk::Snapshot before = TheDisk().Files();
    TheDisk().Inject(MemoryDisk::Fault::FailFromThen);
    Progress{8, 3, 4}.Make();
    // Seven seconds cover two saving ticks, yet one error is expected: a failure that goes on is
    // not reported anew at each attempt.
    Wait(7);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("saving failed")));
    for (const auto& [file, content] : before) EXPECT_EQ(TheDisk().Content(file), content);

    TheDisk().Mend();
    Restart();
    EXPECT_EQ(Progress::Current(), (Progress{8, 3, 4}));
}

class FailingDiskTest : public PlayerFilesTest, public testing::WithParamInterface<MemoryDisk::Fault> {
protected:
    /// Plays from `files` to `after` with the fault at the first storage operation, then at the second, and
    /// so on. Each time, every record must come back as it was `before` or `after`.
    void FailEachOperation(const MemoryDisk::Snapshot& files, DateTime now, Progress before, Progress after) {
        // The count starts at 1 and grows until a whole run ends before the fault is due, so the
        // loop needs no fixed number of operations.
        int operation = 1;
        for (;; ++operation) {
            SCOPED_TRACE(fmt::format("operation {}", operation));
            // Stopping before Inject keeps the previous game out of the count, while the new
            // game's start is included in it.
            StopEngine();
            TheDisk().Inject(GetParam(), operation);
            StartWith(files, now);
            after.Make();
            TheEngine().Quit();
            StopEngine();
            // Mend also tells whether the fault was ever reached. If it was not, this run was
            // undisturbed and is the last.
            const bool struck = TheDisk().Mend();
            EXPECT_THAT(TakeErrors(), Each(HasSubstr("saving failed")));

            RestartAfterKill();
            const Progress loaded = Progress::Current();
            EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            // One failed operation must be made good by the time the game has quit. After a full
            // disk or a kill, old values are allowed too.
            if (!struck || GetParam() == MemoryDisk::Fault::FailOnce) {
                EXPECT_EQ(loaded, after);
            }
            // Each record is judged alone, since the three files are not saved as one unit: level
            // 8 beside today 1 is a valid outcome.
            EXPECT_THAT(loaded.level, AnyOf(before.level, after.level));
            EXPECT_THAT(loaded.today, AnyOf(before.today, after.today));
            EXPECT_THAT(loaded.thisWeek, AnyOf(before.thisWeek, after.thisWeek));
            if (!struck) break;
        }
        // Nine operations put the first undisturbed run at 10 or later. A smaller number would
        // mean that some steps of saving were never tried.
        EXPECT_GT(operation, 9) << "three files take three operations each";
    }
};

TEST_P(FailingDiskTest, ASaveLeavesEachRecordOldOrNew) {
    FailEachOperation(FilesOf({7, 1, 2}, kSunday), kSunday + 1h, {7, 1, 2}, {8, 3, 4});
}

TEST_P(FailingDiskTest, TheFirstStartOfAWeekNeverBringsBackTheLast) {
    // The old values here are 0 for the day and the week, not the saved 1 and 2, because Monday
    // ends both. AnyOf(0, 3) therefore rejects a returning 1.
    FailEachOperation(FilesOf({7, 1, 2}, kSunday), kMonday, {7, 0, 0}, {8, 3, 4});
}

INSTANTIATE_TEST_SUITE_P(, FailingDiskTest,
                         testing::Values(MemoryDisk::Fault::FailOnce, MemoryDisk::Fault::FailFromThen,
                                         MemoryDisk::Fault::Die),
                         [](const auto& info) {
                             // The names are matched to the faults by position, so both lists must
                             // keep the same order.
                             return At(std::array{"Once", "FullDisk", "Kill"}, info.index);
                         });

}  // namespace
}  // namespace quoits

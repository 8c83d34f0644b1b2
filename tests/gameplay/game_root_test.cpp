/*
 * Plays the whole game through its buttons, taps and published events, and checks what the player
 * would find: the level, the towers, the popups, the boosters and the sounds. A test stores a
 * level or remote values first and launches afterwards, since the launch is what reads them. Many
 * tests act while rings are still flying or between two levels, so the order of starting a move,
 * waiting and tapping is part of what they check. Levels are indices from 0.
 */
#include "gameplay/game_root.h"

#include <set>

#include "data/player_data.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "game_support/game_test.h"
#include "game_support/service_support.h"
#include "gameplay/ring_sort_board.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

class GameRootTest : public GameTest {
protected:
    static void Publish(GameActionEvent action) { SubjectController::OnGameActionEvent->OnNext(action); }
    static void Grant(ProductAction action, int amount = 1) {
        SubjectController::OnProductEvent->OnNext(Product(action, 0, amount));
    }

    static void ExpectFreshLevel(int index) {
        EXPECT_EQ(State().level, index);
        EXPECT_EQ(State().towers, ListedLevel(index));
        EXPECT_FALSE(State().paused || State().won);
    }

    // Moving tower 0 onto tower 1 puts 3 + 1 rings of one colour together and empties the source.
    // The third tower is finished already, so this single move wins.
    const Towers kOneMoveLeft{{1, 1, 1}, {1}, {2, 2, 2, 2}};
};

TEST_F(GameRootTest, ANewPlayerPlaysTheFirstTwelveLevels) {
    Launch();
    EXPECT_EQ(StoredSettings::GetString("SavedGame"), "");
    for (int index = 0; index < 12; ++index) {
        ExpectFreshLevel(index);
        WinLevel();
        Press("btn_NextGame");
    }
    EXPECT_THAT(EventsOn(TheDisk()),
                IsSupersetOf({"analytics game_scene_play_0001", R"(analytics play_level {"level_name":12})",
                              "attribution Finished_Tutorial_10"}));
}

TEST_F(GameRootTest, ASpreadOfLaterLevelsCanBeWonByTaps) {
    for (const int index : {25, 37, 128, 200, 555, 999}) {
        SCOPED_TRACE(index);
        LaunchAt(index);
        ExpectFreshLevel(index);
        WinLevel();
    }
    // Goes on from level 999, the last of the loop, and the level after it must be winnable too.
    Press("btn_NextGame");
    EXPECT_EQ(State().level, 1000);
    WinLevel();
}

TEST_F(GameRootTest, PastTheListLevelsAreDrawnFromItsHardPart) {
    // One colour for the first 200 levels and two others for the rest; then a list with no hard part.
    for (const int count : {202, 2}) {
        LevelCollection list;
        // With 202 levels, the first 200 get colour 1, index 200 gets 202 - 200 + 1 = 3 and index
        // 201 gets 2. With 2 levels the first condition never holds, so they get 3 and 2.
        for (int i = 0; i < count; ++i)
            list.levels.push_back({.data = {i < count - 2 ? 1 : count - i + 1, 0, 0, 0}});
        AddAsset("levels.json", ToJson(list));
        LaunchAt(count);
        std::set<Towers> drawn;
        // If both levels are equally likely, 20 draws miss one of them about once in 500,000 runs.
        for (int i = 0; i < 20; ++i) {
            Publish(GameActionEvent::NextGame);
            drawn.insert(State().towers);
            Publish(GameActionEvent::Resume);
        }
        // The set is sorted, so the order of drawing does not matter. A tower of colour 1 would
        // show that the easy part was drawn from.
        EXPECT_THAT(drawn, ElementsAre(Towers{{2}}, Towers{{3}}));
    }
}

// Neither a retry nor an undo may take the winning move back, and no popup opened in between may
// keep the win popup from coming. The buttons are pressed once while the rings fly and once after
// they have landed.
TEST_F(GameRootTest, WhateverIsPressedAfterTheWinningMoveThePlayerReachesTheNextLevel) {
    const std::vector<std::vector<const char*>> presses = {{"btn_Retry"},
                                                           {"btn_Undo"},
                                                           {"btn_Hint"},
                                                           {"btnAddTube"},
                                                           {"btn_Pause"},
                                                           {"btn_Pause", "btn_Resume"},
                                                           {"btn_Pause", "btn_Retry"},
                                                           {"btn_Pause", "btn_show_popup_Setting"}};
    for (const bool landed : {false, true}) {
        for (const auto& buttons : presses) {
            if (landed && buttons.size() > 1) continue;  // The pause popup no longer opens.
            SCOPED_TRACE(fmt::format("{}, landed: {}", buttons.back(), landed));
            LaunchAt(9, kOneMoveLeft);
            StartMove(0, 1);
            if (landed) WaitUntilStill();
            for (const char* button : buttons) Tap(button);
            Wait(2);
            // The settings opened from the pause popup stay until they are closed, and the win
            // popup has to follow them.
            if (State().popup == "SettingPopup") Press("btn_close");

            ASSERT_EQ(State().popup, "WinPopup");
            EXPECT_TRUE(State().won && State().paused);
            EXPECT_EQ(State().towers, (Towers{{}, {1, 1, 1, 1}, {2, 2, 2, 2}}));
            Press("btn_NextGame");
            EXPECT_EQ(State().level, 10);
            EXPECT_FALSE(State().paused || State().won || State().popup);
        }
    }
}

TEST_F(GameRootTest, TheWinIsCelebratedOnceWhenTheWinningRingsLandWhateverComesWhileTheyFly) {
    const auto heard = [this](std::string_view clip) {
        return std::ranges::count(TheAudio().effects, clip, &RecordingAudio::Effect::clip);
    };
    // Before the rings land the game must be neither won nor paused, with no finishing sound. Once
    // they land it is both, and two seconds later that sound has been heard exactly once, without
    // the sound of a single filled tower.
    const auto expectOneCelebration = [&, this] {
        EXPECT_FALSE(State().paused || State().won);
        EXPECT_EQ(heard("audio/board_finish.wav"), 0);
        WaitUntilStill();
        EXPECT_TRUE(State().paused && State().won);
        Wait(2);
        EXPECT_EQ(State().popup, "WinPopup");
        EXPECT_EQ(heard("audio/board_finish.wav"), 1);
        EXPECT_EQ(heard("audio/tube_filled.wav"), 0);
        EXPECT_EQ(Object("Effects").GetTransform().ChildCount(), 2);
    };
    const std::vector<std::pair<const char*, Action>> meanwhile = {
        {"retry", [this] { Tap("btn_Retry"); }},
        {"free spare tower", [this] { Tap("btnAddTube"); }},
        {"booster", [] { Grant(ProductAction::AddUndo); }},
        {"nothing", [] {}},
    };
    for (const auto& [what, action] : meanwhile) {
        SCOPED_TRACE(what);
        LaunchAt(GameRoot::kFreeSpareLevel, kOneMoveLeft);
        StartMove(0, 1);
        // The list of sounds is emptied before the action, so that what was heard during the
        // launch is not counted.
        TheAudio().effects.clear();
        action();
        expectOneCelebration();
    }

    SCOPED_TRACE("two towers finished by rings that fly together");
    LaunchAt(20, Towers{{1, 1, 1}, {1}, {2, 2, 2}, {2}});
    TheAudio().effects.clear();
    // The second move starts while the first is still flying. Each adds the fourth ring to a
    // tower, and the board is won only when both are finished.
    StartMove(1, 0);
    StartMove(3, 2);
    expectOneCelebration();
}

// A spare tower taken by its button after the winning move must not be carried into the next
// level, nor come back from the saved game after a kill. One granted as a product after the win
// must be there when the next level starts.
TEST_F(GameRootTest, TheFreeSpareTowerEndsWithItsLevelAndAnEarnedOneWaits) {
    for (const bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "taken once the rings had landed" : "taken while they flew");
        LaunchAt(GameRoot::kFreeSpareLevel, kOneMoveLeft);
        StartMove(0, 1);
        if (landed) WaitUntilStill();
        Tap("btnAddTube");
        WaitForWinPopup();
        EXPECT_FALSE(State().spare);
        Press("btn_NextGame");
        EXPECT_EQ(State().level, GameRoot::kFreeSpareLevel + 1);
        EXPECT_FALSE(State().spare);
        RelaunchAfterKill();
        EXPECT_FALSE(State().spare);
    }

    LaunchAt(GameRoot::kFreeSpareLevel, kOneMoveLeft);
    WinLevel();
    Grant(ProductAction::AddMoreTube);
    Press("btn_NextGame");
    EXPECT_TRUE(State().spare);
}

// Between two levels there is no current game, so actions sent then have nothing to act on and
// must neither throw nor move the level on. Granted boosters must be kept until the next level
// starts.
TEST_F(GameRootTest, ActionsBetweenTwoLevelsSkipNoneAndBoostersWaitForTheNext) {
    LaunchAt(20, kOneMoveLeft);
    WinLevel();
    Grant(ProductAction::AddUndo, 5);
    Publish(GameActionEvent::Resume);
    Wait(0.5);
    Tap("btn_NextGame");

    // The half second after Resume leads into the gap between the levels; if a game were still
    // loaded, the rest of the test would check the wrong moment.
    ASSERT_FALSE(TheBoard().CurrentGameData);
    using enum GameActionEvent;
    for (const GameActionEvent action : {NextGame, PreviousGame, Undo, Hint, SaveGame, Retry, Pause, Resume})
        Publish(action);
    EXPECT_FALSE(GameRoot::Instance->AdsConditionValid(CustomAdsCondition::MoreTubeAdded));
    Grant(ProductAction::AddHint);
    Wait(1);
    ExpectFreshLevel(21);
    // A level starts with 5 undos and 1 hint. The 5 undos granted before the gap and the hint
    // granted within it make 10 and 2.
    EXPECT_EQ(State().undos, 10);
    EXPECT_EQ(State().hints, 2);

    WinLevel();
    Grant(ProductAction::AddMoreTube);
    // The kill comes after the win and before the next level is asked for. The game must still
    // start at level 22 with the earned tower, while the undos are back at 5, so the earlier grant
    // is not paid twice.
    RelaunchAfterKill();
    EXPECT_EQ(State().level, 22);
    EXPECT_TRUE(State().spare);
    EXPECT_EQ(State().undos, 5);
}

TEST_F(GameRootTest, EveryWayOutOfThePausePopupResumes) {
    LaunchAt(20);
    // The game is launched once, so a way out that left it paused would also spoil the next round.
    for (const char* way : {"btn_Resume", "btn_close", "btn_Retry"}) {
        SCOPED_TRACE(way);
        Press("btn_Pause");
        EXPECT_TRUE(State().paused);
        Press("btn_show_popup_Setting");
        Press("btn_show_popup_Policy");
        Wait(0.5);  // It is made on first use, behind the loading screen.
        EXPECT_EQ(State().popup, "PolicyPopup");
        Press("btn_close");
        EXPECT_EQ(State().popup, "SettingPopup");
        Press("btn_close");
        Press(way);
        EXPECT_FALSE(State().paused || State().popup);
    }
    // Selecting a tower shows that the board takes taps again after the last popup has closed.
    TapTower(0);
    EXPECT_EQ(State().selected, 0);
}

TEST_F(GameRootTest, EnergyGrowsOnlyDuringPlay) {
    LaunchAt(20);
    const IntReactiveProperty& energy = BaseView::PlayerData().Energy;
    const int before = energy.Value();
    // Both waits last 5.1 seconds, just over five full ones. The first adds 5, and the second,
    // spent in the pause popup, must add nothing.
    Wait(5.1);
    Press("btn_Pause");
    Wait(5.1);
    EXPECT_EQ(energy.Value(), before + 5);
}

TEST_F(GameRootTest, RetriesAfterRealTriesEarnTheSpareTower) {
    StoreLevel(20);
    StoreRemoteValues(R"({"game_play_retry_help": 2})");
    Launch();
    const auto retryAfter = [this](double seconds) {
        TheClock().Advance(seconds);
        Frames();
        Tap("btn_Retry");
    };
    // The remote value asks for 2 retries. The one after 61 seconds counts, and the one after 50
    // is too early. The third comes 11 seconds later, 50 + 11 = 61 after the first, and earns the
    // tower, so the time of a try cut short is not lost.
    retryAfter(61);
    retryAfter(50);
    EXPECT_FALSE(State().spare);
    retryAfter(11);
    EXPECT_TRUE(State().spare);
}

TEST_F(GameRootTest, TheNineteenthLevelAsksForARating) {
    LaunchAt(17, kOneMoveLeft);
    WinLevel();
    Press("btn_NextGame");
    EXPECT_EQ(State().popup, "RateUsPopup");
    // The popup covers the board, so a tap where the first tower stands must not select it.
    TapAt(State().towerRects[0].Center());
    EXPECT_EQ(State().selected, std::nullopt);
    Press("btn_close");
    ExpectFreshLevel(18);
}

TEST_F(GameRootTest, TheLevelNeverFallsBelowTheFirst) {
    // A stored level below 0 is raised to 0, and going back from there stays at 0.
    LaunchAt(-3);
    ExpectFreshLevel(0);
    Publish(GameActionEvent::PreviousGame);
    ExpectFreshLevel(0);
    // The error reaches the caller of Publish, so the action is handled within OnNext and not in a
    // later frame. Grant works the same way for a product that cannot be granted here.
    EXPECT_THROW(Publish(static_cast<GameActionEvent>(99)), ArgumentOutOfRangeError);
    EXPECT_THROW(Grant(ProductAction::Subscription), ArgumentOutOfRangeError);
}

TEST_F(GameRootTest, APlayerWithStarsPlaysOnTheMenuScreen) {
    AddAsset("Profile0/Database/MyGameSettings.json", R"({"unlockAllLevel": 1})");
    // The menu screen must come first whether the remote value is absent or false. Starting afresh
    // keeps the first round's progress out of the second.
    for (const char* values : {"{}", R"({"show_interstitial_on_start": false})"}) {
        StartAfresh();
        StoreRemoteValues(values);
        Launch();
        EXPECT_EQ(State().screen, "MenuScreen");
        WinLevel();
        Press("btn_NextGame");
        EXPECT_TRUE(IsShown("btn_Undo"));
    }
}

TEST_F(GameRootTest, AReplacementIsPlayedOnlyIfTheBoardCanLayItOutAndItCanBeWon) {
    const auto launchWith = [this](std::vector<int> cells) {
        StartAfresh();
        StoreLevel(20);
        // The entry for level 3 stands first, so a lookup that took the first entry instead of
        // matching the level would play the wrong board.
        const LevelCollection replacements{{{3, {1, 1, 1, 1}}, {20, std::move(cells)}}};
        // The value is itself JSON held in a string, so the list is written as JSON and then
        // quoted once more.
        StoreRemoteValues(fmt::format(R"({{"replace_level": {}}})", QuoteJson(ToJson(replacements))));
        Launch();
    };
    // The empty cells between rings are dropped: 1, 0, 1, 0 becomes a tower of two rings.
    launchWith({1, 0, 1, 0, 1, 1, 0, 0});
    EXPECT_EQ(State().towers, (Towers{{1, 1}, {1, 1}}));
    // A search that looks at every board on the way to the fewest moves needs 22,618 for this one.
    const Towers hard{{10, 11, 10, 9},
                      {7, 9, 7, 8},
                      {3, 2, 11, 3},
                      {1, 8, 1, 8},
                      {7, 2, 4, 11},
                      {5, 7, 5, 2},
                      {10, 9, 3, 3},
                      {6, 10, 8, 5},
                      {6, 11, 2, 4},
                      {4, 6, 4, 1},
                      {6, 9, 5, 1},
                      {},
                      {}};
    // Finding that this board can be won must not be given up as too long a search, or it would be
    // refused and an error logged.
    launchWith(puzzle::Board(hard).ToCells());
    EXPECT_EQ(State().towers, hard);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // In turn: no cells at all, a colour of 12, a colour of -1, 60 cells that make 15 towers, and
    // two full towers of mixed colours that leave no room for a move.
    for (const std::vector<int>& cells :
         {std::vector<int>(), {12, 0, 0, 0}, {-1, 0, 0, 0}, std::vector(60, 1), {1, 1, 2, 2, 2, 2, 1, 1}}) {
        launchWith(cells);
        ExpectFreshLevel(20);
        // Each start of the level asks again; the answer is logged once.
        Publish(GameActionEvent::PreviousGame);
        Publish(GameActionEvent::NextGame);
        ExpectFreshLevel(20);
        // ElementsAre takes the whole list, so a second message from the restarts above would fail
        // here.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level 20 is ignored")));
    }

    StartAfresh();
    // The outer JSON is valid and the inner text is not, so the error comes from reading the list,
    // and the first level is played as listed.
    StoreRemoteValues(R"({"replace_level": "{oops"})");
    Launch();
    WaitForAnswers();
    ExpectFreshLevel(0);
    EXPECT_THAT(TakeErrors(), Contains("error on de serial: {oops"));
}

}  // namespace
}  // namespace quoits

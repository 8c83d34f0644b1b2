/*
 * Checks what a player finds after the game is killed, or launched with a saved game that is
 * damaged or breaks the rules. Progress sums up level, counts and towers in one line, and
 * OutcomesOfKills collects these lines while it moves the kill from one disk operation to the
 * next. Tests that write a save themselves start afresh, store the level and the game, and launch
 * only then, since the launch is what reads them. Errors are compared too, so a save that is
 * dropped silently fails. The last test checks saved histories against the rule oracle.
 */
#include "engine/reflect/json.h"
#include "game_support/game_test.h"
#include "game_support/rule_oracle.h"
#include "gameplay/ring_sort_board.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedGameTest : public GameTest {
protected:
    /// All that the player would miss.
    static std::string Progress() {
        const GameState state = State();
        return fmt::format("level {}, {} undos, {} hints, {}", state.level, state.undos, state.hints,
                           ToJson(state.towers));
    }

    /// Kills the game at each operation on the disk that `action` causes, in turn, and gives what each next
    /// start found, without repeats. `arrange` launches the game and brings it to just before the action.
    std::vector<std::string> OutcomesOfKills(const Action& arrange, const Action& action) {
        std::vector<std::string> outcomes;
        // The loop has no bound of its own. It ends with the first pass in which the action and
        // the stop need fewer operations than the number at which the fault is due.
        for (int operation = 1;; ++operation) {
            arrange();
            TheDisk().Inject(MemoryDisk::Fault::Die, operation);
            action();
            StopEngine();
            // Mending comes after the stop, so the fault can also strike while the engine shuts
            // down, and before the relaunch, which needs a working disk. The result tells whether
            // the fault struck.
            const bool struck = TheDisk().Mend();
            RelaunchAfterKill();
            // Only neighbours are compared. An outcome that came back after a different one would
            // be listed again, so the tests also check that later kills do not lose what earlier
            // ones had kept.
            if (outcomes.empty() || outcomes.back() != Progress()) outcomes.push_back(Progress());
            // The pass without a strike is recorded too, so the last outcome is that of an action
            // that ran to its end.
            if (!struck) return outcomes;
        }
    }

    static std::string FreshLevel(int index) {
        // The wording has to match Progress letter for letter, "1 hints" included, because the two
        // are compared as text.
        return fmt::format("level {}, 5 undos, 1 hints, {}", index, ToJson(ListedLevel(index)));
    }

    const Towers kOneMoveLeft{{1, 1, 1}, {1}};
};

TEST_F(SavedGameTest, AResumedGameHasItsBoardItsCountsAndItsHistory) {
    LaunchAt(20, Towers{{1, 2, 3}, {}, {}});
    Move(0, 1);
    Move(0, 2);
    Tap("btn_Undo");
    // Two moves and one undo leave 4 undos and one move in the history. The undo after the restart
    // takes that move back and leaves 3.
    const std::string before = Progress();
    RelaunchAfterKill();
    EXPECT_EQ(Progress(), before);
    Tap("btn_Undo");
    EXPECT_EQ(Progress(), "level 20, 3 undos, 1 hints, [[1,2,3],[],[]]");
}

TEST_F(SavedGameTest, AKillLeavesAMoveAndItsHintBothMadeOrBothUnmade) {
    const auto arrange = [this] {
        LaunchAt(20, Towers{{1, 2}, {3}});
        Tap("btn_Hint");
    };
    // The 2 can land on the 3 only by the hint. A board with the move made and the hint still
    // there, or the reverse, would be a third outcome and fail.
    EXPECT_THAT(
        OutcomesOfKills(arrange, [this] { Move(0, 1); }),
        ElementsAre("level 20, 5 undos, 1 hints, [[1,2],[3]]", "level 20, 5 undos, 0 hints, [[1],[3,2]]"));
}

TEST_F(SavedGameTest, AKillDuringTheWinningMoveNeverLosesMoreThanThatMove) {
    // In order of the kill: before the move was written, after the solved board was written, and
    // after the win was. In the last case the launch goes on to the next level.
    EXPECT_THAT(OutcomesOfKills([this] { LaunchAt(20, kOneMoveLeft); }, [this] { Move(0, 1); }),
                ElementsAre("level 20, 5 undos, 1 hints, [[1,1,1],[1]]",
                            "level 20, 5 undos, 1 hints, [[],[1,1,1,1]]", FreshLevel(21)));
}

TEST_F(SavedGameTest, AResumedBoardThatIsSolvedIsWon) {
    LaunchAt(20, kOneMoveLeft);
    // The kill comes while the ring is in flight. The move is on the disk by then, so the resumed
    // board is solved and has yet to be won.
    StartMove(0, 1);
    RelaunchAfterKill();
    WaitForWinPopup();
    Press("btn_NextGame");
    EXPECT_EQ(Progress(), FreshLevel(21));
}

TEST_F(SavedGameTest, AKillDuringAChangeOfLevelNeitherSkipsNorRepeatsOne) {
    const auto win = [this] {
        LaunchAt(20, kOneMoveLeft);
        WinLevel();
    };
    // The win is stored before the button is pressed, so wherever the kill falls the next start
    // finds level 21, not 20 again and not 22.
    EXPECT_THAT(OutcomesOfKills(win, [this] { Press("btn_NextGame"); }), ElementsAre(FreshLevel(21)));
}

TEST_F(SavedGameTest, NorDoesOneDuringTheStartThatFindsAWonGame) {
    const auto win = [this] {
        LaunchAt(20, kOneMoveLeft);
        Move(0, 1);
        RestartAfterKill();
    };
    // Here the launch is itself the action under test: it finds a won game and has to move on to
    // the next level while the disk fails.
    EXPECT_THAT(OutcomesOfKills(win, [this] { Launch(); }), ElementsAre(FreshLevel(21)));
}

TEST_F(SavedGameTest, AWinIsTakenOnlyFromALastBoardThatIsWon) {
    // The four rings of the one colour lie on two towers, so the claim of a win does not hold. The
    // board is kept, and the claim is logged and dropped.
    GameData game = GameOf({{1, 1}, {1, 1}});
    game.won = true;
    StartAfresh();
    StoreLevel(20);
    StoreGame(ToJson(game));
    Launch();
    EXPECT_EQ(Progress(), "level 20, 5 undos, 1 hints, [[1,1],[1,1]]");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("SavedGame claims a win that its last board [[1,1],[1,1]]")));

    // GameOf serves here to turn towers into a Level. With this as the last board the same claim
    // is true.
    game.states = {GameOf({{}, {1, 1, 1, 1}}).startState};
    StartAfresh();
    StoreLevel(20);
    StoreGame(ToJson(game));
    Launch();
    EXPECT_EQ(Progress(), FreshLevel(21));
}

TEST_F(SavedGameTest, AKillDuringAChangeOfLevelNeverLeavesAnotherLevelsBoard) {
    const auto goBack = [] { SubjectController::OnGameActionEvent->OnNext(GameActionEvent::PreviousGame); };
    // A kill leaves level 20 with its own board or level 19 with a fresh one. Level 19 with the
    // board of level 20 would show up as a further outcome.
    EXPECT_THAT(OutcomesOfKills([this] { LaunchAt(20, kOneMoveLeft); }, goBack),
                ElementsAre("level 20, 5 undos, 1 hints, [[1,1,1],[1]]", FreshLevel(19)));
}

TEST_F(SavedGameTest, AGameThatIsDamagedOrDoesNotFitTheBoardIsLoggedAndIgnored) {
    const auto withState = [](Level state) {
        GameData game = GameOf({{1, 1}, {1, 1}});
        // The state under test goes before a good last board, so looking at the last board alone
        // would not find the damage.
        game.states = {std::move(state), game.startState};
        game.won = true;
        return ToJson(game);
    };
    // The texts go from what does not parse, over JSON of the wrong form, to boards that do not
    // fit: 15 towers, five rings on one tower, or three rings where the start has four. The last
    // is well formed but leaves no move, since both towers are full.
    const std::string damaged[] = {
        "{oops",
        "[]",
        R"({"won": true})",
        ToJson(GameOf({})),
        ToJson(GameOf(Towers(15, {1}))),
        withState(GameOf({{12}, {}}).startState),
        withState(GameOf({{1, 1, 1, 1, 1}, {}}).startState),
        withState({{ArrayInt(1, 1, 1, 0), EmptyTower(), ArrayInt(1, 0, 0, 0)}}),
        ToJson(GameOf({{1, 1, 1, 2}, {2, 2, 2, 2}, {}})),
        withState(GameOf({{1, 1, 1}, {}}).startState),
        withState(GameOf({{1, 1, 1, 1}}).startState),
        ToJson(GameOf({{1, 1, 2, 2}, {2, 2, 1, 1}})),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        StartAfresh();
        StoreLevel(20);
        StoreGame(text);
        Launch();
        EXPECT_EQ(Progress(), FreshLevel(20));
        // A single matcher means exactly one logged error for each text.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SavedGame is ignored")));
    }
}

TEST_F(SavedGameTest, AStartThatIsNotTheLevelsOwnIsKeptWhenItCanBeWonWithTheTowersItHas) {
    GameData game = GameOf({{1, 1, 2, 2}, {2, 2, 1, 1}});
    for (const bool spare : {false, true}) {
        SCOPED_TRACE(spare);
        // Without the spare both towers are full and nothing can move. With it the 2s go aside,
        // the 1s join, and the 2s follow.
        game.moreTubeAdded = spare;
        StartAfresh();
        StoreLevel(20);
        StoreGame(ToJson(game));
        Launch();
        if (spare) {
            EXPECT_EQ(Progress(), "level 20, 5 undos, 1 hints, [[1,1,2,2],[2,2,1,1],[]]");
        } else {
            EXPECT_EQ(Progress(), FreshLevel(20));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its start cannot be won")));
        }
    }
}

TEST_F(SavedGameTest, AStartThatCannotBeWonIsRefusedWhereverThePlayerIsUnlessItIsTheLevelsOwn) {
    const GameData stuck = GameOf({{1, 1, 2, 2}, {2, 2, 1, 1}});
    const auto launchWith = [this, &stuck](int index, std::string_view remoteValues) {
        StartAfresh();
        StoreLevel(index);
        StoreGame(ToJson(stuck));
        StoreRemoteValues(remoteValues);
        Launch();
        WaitForAnswers();
    };
    // The doubled braces are how fmt writes a single one. The level collection is JSON inside a
    // JSON string, so it is quoted once more.
    const std::string replaced = fmt::format(
        R"({{"replace_level": {}}})", QuoteJson(ToJson(LevelCollection{{{20, {1, 0, 1, 0, 1, 1, 0, 0}}}})));
    const std::vector<std::pair<int, std::string>> places = {{20, "{}"}, {1000, "{}"}, {20, replaced}};
    for (const auto& [index, remoteValues] : places) {
        SCOPED_TRACE(fmt::format("level {}, {}", index, remoteValues));
        launchWith(index, remoteValues);
        // What is built instead depends on the place, so the test asks only that it is not the
        // stuck board.
        EXPECT_NE(State().towers, (Towers{{1, 1, 2, 2}, {2, 2, 1, 1}}));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("SavedGame is ignored: its start cannot be won")));
    }

    // Where the list itself holds that start, it is what a fresh start would build too.
    LaunchAt(20, Towers{{1, 1, 2, 2}, {2, 2, 1, 1}});
    StopEngine();
    StoreGame(ToJson(stuck));
    StartEngine();
    Launch();
    EXPECT_EQ(State().towers, (Towers{{1, 1, 2, 2}, {2, 2, 1, 1}}));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// A saved game whose history is written out board by board. The start has the spare tower last, granted or
/// not, and so has every board after it, as the game writes them.
struct SavedHistory {
    std::string_view what;
    puzzle::Towers start;
    std::vector<puzzle::Towers> boards;
    bool spare = false;
    bool won = false;
    /// How many boards it resumes with; none when it is refused whole.
    std::optional<int> kept;

    static Level LevelOf(const puzzle::Towers& towers) {
        Level level;
        for (const std::vector<int>& rings : towers) level.inputs.emplace_back(rings);
        return level;
    }

    GameData Game() const {
        // The counts differ from the 5 undos and 1 hint of a fresh game, so a resumed game cannot
        // be mistaken for a new one.
        GameData game(LevelOf(start));
        game.nUndo = 3;
        game.nHint = 0;
        for (const puzzle::Towers& board : boards) game.states.push_back(LevelOf(board));
        game.won = won;
        game.moreTubeAdded = spare;
        return game;
    }

    /// The rings on each tower that is shown.
    puzzle::Towers LaidOut(const puzzle::Towers& board) const {
        puzzle::Towers towers;
        // The last tower is the spare and is left out until it is granted: {1,1,2,2}, {2,2,1,1},
        // {} and the spare give three towers without it. Zeros are padding and go too, so that the
        // result compares with the towers in play.
        for (int tower = 0; tower < SizeOf(board) - (spare ? 0 : 1); ++tower) {
            towers.push_back(board[tower]);
            std::erase(towers.back(), 0);
        }
        return towers;
    }

    /// Where the oracle finds the first board that no move reaches.
    int ReachedByTheOracle() const {
        int reached = 0;
        // The step first points `before` at the board just reached and then counts it, so each
        // board is checked against the one ahead of it. The result is both the number reached and
        // the index of the first that fails.
        for (const puzzle::Towers* before = &start; reached < SizeOf(boards); before = &boards[reached++]) {
            if (!OracleFindsOneMove(LaidOut(*before), LaidOut(boards[reached]))) break;
        }
        return reached;
    }
};

// Undo and retry lead back along the history, so it is kept only as far as each board follows from the one
// before by a move. The undos are those that the game had.
TEST_F(SavedGameTest, AHistoryIsKeptAsFarAsTheRuleLeadsAndAStartThatFailsIsRefused) {
    const std::vector<int> none{0, 0, 0, 0};
    const Towers start{{1, 1, 2, 2}, {2, 2, 1, 1}, {}, none};
    // The 2s of tower 0 move to the empty tower, and then the 1s of tower 1 follow onto the 1s:
    // one move of the rule for each board.
    const Towers first{{1, 1}, {2, 2, 1, 1}, {2, 2}, none};
    const Towers second{{1, 1, 1, 1}, {2, 2}, {2, 2}, none};
    // Four rings at once, none onto its like, and one move from the win.
    const Towers oneFromTheWin{{1, 1, 1}, {2, 2, 2, 2}, {1}, none};
    const std::vector<SavedHistory> saves = {
        {"moves by the rule", start, {first, second}, false, false, 2},
        {"a last board that no move reaches", start, {first, oneFromTheWin}, false, false, 1},
        {"a middle board that no move reaches, and a win after it",
         start,
         {first, oneFromTheWin, {{1, 1, 1, 1}, {2, 2, 2, 2}, {}, none}},
         false,
         true,
         1},
        {"a first board that no move reaches", start, {oneFromTheWin}, false, false, 0},
        {"a board twice", start, {first, first}, false, false, 1},
        {"two moves at once", start, {first, {{1, 1, 1, 1}, {}, {2, 2, 2, 2}, none}}, false, false, 1},
        {"moves by the hint, onto another colour",
         start,
         {first, {{}, {2, 2, 1, 1}, {2, 2, 1, 1}, none}, {{1, 1}, {2, 2}, {2, 2, 1, 1}, none}},
         false,
         false,
         3},
        {"moves before and after the spare tower came",
         start,
         {first, {{}, {2, 2, 1, 1}, {2, 2}, {1, 1}}},
         true,
         false,
         2},
        {"a start with three rings of a colour",
         {{1, 1, 1, 2}, {2, 2, 2}, {}, none},
         {{{1, 1, 1}, {2, 2, 2, 2}, {}, none}},
         false,
         false,
         std::nullopt},
    };
    for (const SavedHistory& save : saves) {
        SCOPED_TRACE(save.what);
        const GameData game = save.Game();
        StartAfresh();
        StoreLevel(20);
        StoreGame(ToJson(game));
        Launch();
        // The one move in this save is a proper one, 2 onto 2. It is the start that fails, with
        // three 1s, so the whole save is refused and there is no history to compare.
        if (!save.kept) {
            EXPECT_EQ(Progress(), FreshLevel(20));
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SavedGame is ignored")));
            continue;
        }
        // The expected count is checked against the oracle first, so a mistake in the table shows
        // up here and not as a fault of the game.
        ASSERT_EQ(save.ReachedByTheOracle(), *save.kept);
        const std::vector<Level> kept(game.states.begin(), game.states.begin() + *save.kept);
        EXPECT_EQ(ToJson(TheBoard().Game().states), ToJson(kept));
        const Towers& board = *save.kept == 0 ? save.start : save.boards[*save.kept - 1];
        EXPECT_EQ(Progress(), fmt::format("level 20, 3 undos, 0 hints, {}", ToJson(save.LaidOut(board))));
        if (*save.kept == SizeOf(save.boards)) {
            EXPECT_THAT(TakeErrors(), IsEmpty());
        } else {
            EXPECT_THAT(
                TakeErrors(),
                ElementsAre(HasSubstr(fmt::format("of its {} moves {} dropped", save.boards.size(),
                                                  SizeOf(save.boards) - *save.kept == 1 ? "is" : "are"))));
        }
        // The game goes on from there, and the undos lead back along what was kept.
        for (int undo = 0; undo < std::min(*save.kept, 3); ++undo) Tap("btn_Undo");
        // The save has 3 undos. With 2 boards kept, two undos lead back to the start; with 5 kept,
        // three would end at boards[1].
        const int back = std::max(*save.kept - 3, 0);
        EXPECT_EQ(State().towers, save.LaidOut(back == 0 ? save.start : save.boards[back - 1]));
    }
}

}  // namespace
}  // namespace quoits

/*
 * Plays the water board through taps and checks the towers, undos and saves that result. Some
 * tests set up exact tubes, while others play random games from a seed and compare the board with
 * a second, simpler model of the rules. In the towers a tube is a list of colours from bottom to
 * top, so its last entry is what pours first. Pours take time and may overlap, so the tests
 * distinguish between starting a move and waiting until the board is still. Kills and relaunches
 * check that a game comes back from its save.
 */
#include "gameplay/water/water_sort_game_board.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "core/events.h"
#include "data/product.h"
#include "engine/reflect/json.h"
#include "engine/render/sprite_renderer.h"
#include "game_support/game_test.h"
#include "game_support/pour_oracle.h"
#include "game_support/random_games.h"
#include "gameplay/game_root.h"
#include "gameplay/water/pour_controller.h"

namespace quoits {
namespace {

class WaterBoardTest : public GameTest {
protected:
    static constexpr int kLevel = 3;

    WaterBoardTest() {
        const std::filesystem::path folder = "tests/fixtures/water";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // The recursive walk also yields the folders themselves, which have no content to
            // load.
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            // Assets are named by their path below the fixture folder, not by the path on disk.
            AddAsset(entry.path().lexically_relative(folder).string(),
                     std::string(std::istreambuf_iterator(file), {}));
        }
    }

    static WaterSortGameBoard& Board() { return *GameRoot::Instance->board.As<WaterSortGameBoard>(); }
    static TubeView& Tube(int index) { return *At(Board().Towers(), index); }
};

/// A game of the oracle's, one pour at a time, with undo and the spare. The spare is the last tube from the
/// start, and only takes a tap once granted.
struct OracleGame {
    PourOracle tubes;
    // The layers after each pour, oldest first. The start is not in it, so undoing the first pour
    // needs the start from outside.
    std::vector<std::vector<std::vector<int>>> history;
    bool spare = false;
    int undos = 5;

    // The spare has its place in the layers even before it is granted; until then it is left out
    // of the count. With five tubes and the spare, this gives 5 and later 6.
    int Shown() const { return SizeOf(tubes.layers) - (spare ? 0 : 1); }
    std::vector<std::vector<int>> ShownTubes() const {
        return {tubes.layers.begin(), tubes.layers.begin() + Shown()};
    }
    bool IsFinished(int tube) const {
        const std::vector<int>& layers = tubes.layers[tube];
        // The size is compared first, so an empty tube never has its first layer read.
        return layers.size() == 4 && std::ranges::count(layers, layers[0]) == 4;
    }
    bool IsWon() const { return PourOracle(ShownTubes()).IsWon(); }

    /// Whether it poured.
    bool Pour(int from, int to) {
        // The source must not be empty, as its top layer is read here. Nothing is recorded when
        // the target refuses the colour or no layer can set out.
        if (!tubes.Takes(to, tubes.layers[from].back()) || tubes.Start(from, to) == 0) return false;
        tubes.End(from);
        history.push_back(tubes.layers);
        return true;
    }
    void Undo(const std::vector<std::vector<int>>& start) {
        if (undos <= 0 || history.empty()) return;
        history.pop_back();
        // Only the layers go back; a granted spare stays granted. States from before the grant
        // still fit, since they hold the spare's place too.
        tubes.layers = history.empty() ? start : history.back();
        --undos;
    }
};

class WaterOracleTest : public WaterBoardTest {
protected:
    /// The game and the oracle tell the same, and every tube shows its layers.
    static void ExpectAgreement(const OracleGame& oracle) {
        const GameState state = State();
        // This must stop the function on a mismatch: the loop below indexes the board's tubes by
        // the oracle's count.
        ASSERT_EQ(state.towers, oracle.ShownTubes());
        EXPECT_EQ(state.undos, oracle.undos);
        EXPECT_EQ(state.spare, oracle.spare);
        EXPECT_EQ(Board().IsWin(), oracle.IsWon());
        EXPECT_EQ(SizeOf(Board().Game().states), SizeOf(oracle.history));
        for (int index = 0; index < oracle.Shown(); ++index) {
            const TubeView& tube = Tube(index);
            const SpriteSizeAndAnchor& liquid = tube.pourController->spriteSizeAndAnchor;
            for (int slot = 0; slot < kTowerHeight; ++slot) {
                const SpriteRenderer& layer = *liquid.renderers[slot];
                // Layers fill from slot 0 upwards: with two values, slots 0 and 1 are on and the
                // rest are off.
                ASSERT_EQ(layer.Object().IsActive(), slot < tube.CountValues()) << index << " " << slot;
                if (layer.Object().IsActive()) {
                    EXPECT_EQ(*layer.color, tube.waterColors[oracle.tubes.layers[index][slot]]);
                }
            }
        }
    }

    void PlayAPour(OracleGame& oracle, RandomGenerator& dice) {
        std::vector<int> sources;
        std::vector<int> targets;
        for (int tube = 0; tube < oracle.Shown(); ++tube) {
            // A finished tube is neither poured from nor into. An empty one can only be a target.
            if (oracle.IsFinished(tube)) continue;
            targets.push_back(tube);
            if (!oracle.tubes.layers[tube].empty()) sources.push_back(tube);
        }
        if (sources.empty()) return;
        const int from = sources[dice.Range(0, SizeOf(sources))];
        std::erase(targets, from);
        if (targets.empty()) return;
        const int to = targets[dice.Range(0, SizeOf(targets))];

        // A tube that the rule refuses at the tap goes back at once; one that it allows sets out.
        const bool takes = oracle.tubes.Takes(to, oracle.tubes.layers[from].back());
        StartMove(from, to);
        // Read straight after the taps, while a pour that was let through is still under way. The
        // oracle makes its own move only after this, so both judge the same position.
        EXPECT_EQ(Tube(from).isBusy.Value(), takes) << from << " into " << to;
        EXPECT_EQ(State().selected, std::nullopt);
        WaitUntilStill();
        ++_tally[oracle.Pour(from, to) ? "pours" : "refused pours"];
    }

    void Play(int seed) {
        RandomGenerator dice(seed);
        Towers start = DealAtRandom(dice);
        LaunchAt(kLevel, start);
        // The board was launched without the spare, but the oracle needs it as the last tube from
        // the start. The undo below gets this longer list too.
        start.emplace_back();
        OracleGame oracle{.tubes = PourOracle(start)};
        ExpectAgreement(oracle);

        for (int action = 0; action < 40 && !oracle.IsWon() && !HasFailure(); ++action) {
            // Of 100 lots, 80 try a pour, 15 an undo and 5 grant the spare. A second grant changes
            // nothing in the oracle, so the board must not gain another tube by it either.
            const int lot = dice.Range(0, 100);
            if (lot < 80) {
                PlayAPour(oracle, dice);
            } else if (lot < 95) {
                SubjectController::OnGameActionEvent->OnNext(GameActionEvent::Undo);
                // Counted before the oracle undoes, because that changes both values tested here.
                if (oracle.undos > 0 && !oracle.history.empty()) ++_tally["undos"];
                oracle.Undo(start);
            } else {
                SubjectController::OnProductEvent->OnNext(Product(ProductAction::AddMoreTube, 0, 1));
                oracle.spare = true;
            }
            WaitUntilStill();
            ExpectAgreement(oracle);
        }
        if (oracle.IsWon()) ++_tally["games won"];
    }

    std::map<std::string, int> _tally;
};

TEST_F(WaterBoardTest, LevelIsUndoneResumedAfterAKillAndPouredToAWin) {
    LaunchAt(kLevel);
    Move(0, 3);
    const Towers afterOnePour = State().towers;
    EXPECT_NE(afterOnePour, ListedLevel(kLevel));

    StartMove(1, 4);
    // The tap comes while the second pour runs. It must neither cost an undo nor stop the pour,
    // which still changes the towers.
    Tap("btn_Undo");
    EXPECT_EQ(State().undos, 5) << "no undo during a pour";
    WaitUntilStill();
    EXPECT_NE(State().towers, afterOnePour);
    // An undo with a tube selected takes back the last pour and clears the selection as well.
    TapTower(2);
    EXPECT_EQ(State().selected, 2);
    Press("btn_Undo");
    EXPECT_EQ(State().towers, afterOnePour);
    EXPECT_EQ(State().selected, std::nullopt);

    RelaunchAfterKill();
    EXPECT_EQ(State().towers, afterOnePour);
    EXPECT_EQ(State().undos, 4);

    WinLevel();
    Press("btn_NextGame");
    Wait(1);
    EXPECT_EQ(State().towers, ListedLevel(kLevel + 1));
}

TEST_F(WaterBoardTest, PoursWhatFitsAndPutsARefusedTubeBack) {
    LaunchAt(kLevel, Towers{{2, 1, 1}, {2, 2, 1}, {1, 2}});
    Move(0, 2);
    EXPECT_EQ(State().selected, std::nullopt);
    // Two layers of colour 1 lie on top of tube 0, but tube 1 has room for one, so the other stays
    // behind.
    Move(0, 1);
    EXPECT_EQ(State().towers, (Towers{{2, 1}, {2, 2, 1, 1}, {1, 2}}));
}

TEST_F(WaterBoardTest, PourThatArrivesTooLatePoursNothing) {
    const struct {
        const char* finds;
        Towers before;
        // The source and target of the second move, held in Col and Row. In the first two cases
        // this move comes too late; in the third it empties the top of tube 2 first, and the pour
        // from tube 0 finds colour 2 there instead of 1.
        Point second;
        Towers after;
    } cases[] = {
        {"another colour", {{2, 1}, {1, 2}, {}}, {1, 2}, {{2}, {1, 2}, {1}}},
        {"no room", {{2, 1}, {2, 1}, {2, 2, 1}}, {1, 2}, {{2}, {2, 1}, {2, 2, 1, 1}}},
        {"its target gone", {{2, 1}, {}, {2, 1}}, {2, 1}, {{2, 1}, {1}, {2}}},
    };
    for (const auto& [finds, before, second, after] : cases) {
        LaunchAt(kLevel, before);
        StartMove(0, 2);
        Move(second.Col, second.Row);
        EXPECT_EQ(State().towers, after) << finds;
        // Two pours set out but one state is recorded: a pour that moves nothing leaves no step to
        // undo.
        EXPECT_EQ(SizeOf(GameRoot::Instance->board->Game().states), 1) << finds;
    }
}

TEST_F(WaterBoardTest, KillBetweenTheEndsOfTwoPoursIntoOneTubeDoublesNoLayer) {
    LaunchAt(kLevel, Towers{{2, 1}, {2, 1, 1}, {1}, {2, 2}});
    StartMove(0, 2);
    StartMove(1, 2);
    // By now the first pour has ended and the second has not. Tube 2 already counts as full: its
    // own layer, one from tube 0 and two from tube 1 make four.
    Wait(2.6);
    EXPECT_EQ(Tube(2).CountEmpty(), 0);
    TapTower(2);
    EXPECT_EQ(State().selected, std::nullopt) << "a tube that is being filled stays down";

    RelaunchAfterKill();
    // Only the finished pour is in the save. Tube 1 has its two layers back, and they are not in
    // tube 2 as well.
    EXPECT_EQ(State().towers, (Towers{{2}, {2, 1, 1}, {1, 1}, {2, 2}}));
}

TEST_F(WaterBoardTest, RetryInMidPourLeavesTheTubesAtRest) {
    LaunchAt(kLevel);
    StartMove(0, 3);
    Wait(1.5);
    ASSERT_TRUE(Tube(0).startedPouring);
    Press("btn_Retry");
    // Long enough for an end of the abandoned pour to show, had the retry left it running.
    Wait(3);
    EXPECT_FALSE(State().busy);
    EXPECT_EQ(State().towers, ListedLevel(kLevel));
    EXPECT_EQ(Tube(3).CountEmpty(), kTowerHeight);
}

/// Random games, with undo and the spare, played by taps on the water board and by the oracle.
TEST_F(WaterOracleTest, TheBoardPoursAsTheRuleWrittenAgain) {
    PlayEachSeed(OracleSeeds(), [this](int seed) { Play(seed); }, _tally,
                 {"pours", "refused pours", "undos", "games won"});
}

/// A saved pour may carry less than the run that had room, where others were running into its tube as it set
/// out; a step that no pour makes is where the game goes on from.
TEST_F(WaterBoardTest, ASaveIsKeptAsFarAsPoursLead) {
    const Towers start{{1, 1, 2, 2}, {2, 2, 1, 1}, {}};
    // Tube 0 gives one of its two top layers although the empty tube has room for both. Such a
    // step is accepted from a save.
    const Towers partOfARun{{1, 1, 2}, {2, 2, 1, 1}, {2}};
    const Towers theRest{{1, 1}, {2, 2, 1, 1}, {2, 2}};
    const struct {
        const char* what;
        std::vector<Towers> boards;
        // How many steps from the front survive. In the second save the third step puts 1 onto 2,
        // so two are kept; in the third save the only step changes three tubes, so none is.
        int kept;
    } saves[] = {
        {"pours", {partOfARun, theRest}, 2},
        {"onto another colour", {partOfARun, theRest, {{1}, {2, 2, 1, 1}, {2, 2, 1}}}, 2},
        {"two pours at once", {{{1, 1}, {2, 2}, {2, 2, 1, 1}}}, 0},
    };
    for (const auto& [what, boards, kept] : saves) {
        SCOPED_TRACE(what);
        GameData game = GameOf(start);
        for (const Towers& board : boards) game.states.push_back(GameOf(board).startState);
        StartAfresh();
        StoreLevel(kLevel);
        StoreGame(ToJson(game));
        Launch();
        EXPECT_EQ(SizeOf(Board().Game().states), kept);
        // With nothing kept the game resumes from the start, and there is no board before the
        // first to index.
        const Towers& resumed = kept == 0 ? start : boards[kept - 1];
        EXPECT_EQ(State().towers, resumed);
        // A shortened save is reported once, however many steps it loses; a whole one reports
        // nothing.
        EXPECT_EQ(SizeOf(TakeErrors()), kept == SizeOf(boards) ? 0 : 1);
    }
}

/// Whatever the board wrote as it poured, many pours at once, comes back as it was written.
TEST_F(WaterOracleTest, WhatTheBoardWroteWhilePoursRanTogetherResumesAsItWas) {
    constexpr int kTapsBetweenKills = 9;
    PlayEachSeed(OracleSeeds() / 4,
                 [this](int seed) {
                     RandomGenerator dice(seed);
                     const Towers start = DealAtRandom(dice);
                     LaunchAt(kLevel, start);
                     for (int tap = 1; tap <= 60 && !State().won && !HasFailure(); ++tap) {
                         TapTower(dice.Range(0, SizeOf(start)));
                         // Pauses run from 0 to 0.7 s, short enough for further taps to land while
                         // earlier pours still run.
                         Wait(0.1F * static_cast<float>(dice.Range(0, 8)));
                         if (tap % kTapsBetweenKills != 0) continue;
                         // Taken just before the kill, so it is compared with what the relaunch
                         // reads back. With a kill at every ninth of 60 taps, a game sees at most
                         // six.
                         const std::string written = ToJson(Board().Game());
                         _tally[State().busy ? "kills during a pour" : "kills at rest"] += 1;
                         RelaunchAfterKill();
                         EXPECT_EQ(ToJson(Board().Game()), written);
                         EXPECT_THAT(TakeErrors(), testing::IsEmpty());
                         _tally["pours resumed"] += SizeOf(Board().Game().states);
                     }
                 },
                 _tally, {"kills during a pour", "pours resumed"});
}

TEST_F(WaterBoardTest, TiltFollowsItsTablesToTheirEnds) {
    LaunchAt(kLevel);
    PourController& pour = *Tube(0).pourController;
    // The last two rows give the same angle and height: past the end of the tables, a tilt of 7
    // stays at the values for 5.
    for (const auto& [tilt, angle, topHeight] :
         {std::array{1.5F, 57.0F, 0.13F}, {5.0F, 95.0F, 0.0F}, {7.0F, 95.0F, 0.0F}}) {
        pour.SetDegreeT(tilt);
        // The tube turns by a negative angle, which is read back within a full circle: 57 degrees
        // shows as 303.
        EXPECT_NEAR(EulerZ(pour.rotateTransform->localRotation), 360 - angle, 0.01) << tilt;
        EXPECT_NEAR(pour.spriteSizeAndAnchor.renderers.back()->size->y, topHeight, 0.001) << tilt;
    }
}

}  // namespace
}  // namespace quoits

#include "puzzle/tubes_in_play.h"

#include <map>

#include <gtest/gtest.h>

#include "game_support/pour_oracle.h"
#include "game_support/random_games.h"

namespace quoits::puzzle {
namespace {

constexpr int kStatesPerSeed = 40;

/// The model and the oracle tell the same of every tube: what it holds, what runs in and out, what it takes
/// at a tap and what it would pour.
void ExpectAgreement(const TubesInPlay& game, const PourOracle& oracle) {
    ASSERT_EQ(game.OnBoard().TowerCount(), SizeOf(oracle.layers));
    EXPECT_EQ(game.IsWon(), oracle.IsWon());
    for (int tube = 0; tube < SizeOf(oracle.layers); ++tube) {
        SCOPED_TRACE(tube);
        ASSERT_EQ(game.At(tube).Rings(), oracle.layers[tube]);
        ASSERT_EQ(game.Incoming(tube).Rings(), oracle.incoming[tube]);
        EXPECT_EQ(game.Outgoing(tube), oracle.pouring[tube]);
        EXPECT_EQ(game.Bound(tube).Room(), oracle.Room(tube));
        for (int colour = 0; colour <= kMaxColours; ++colour)
            EXPECT_EQ(game.Takes(tube, colour), oracle.Takes(tube, colour)) << "colour " << colour;
        for (int atMost = -1; atMost <= kTowerHeight; ++atMost)
            EXPECT_EQ(game.RunOf(tube, atMost), oracle.RunOf(tube, atMost)) << "at most " << atMost;
    }
}

/// Steps from these tubes at rest that carry layers at random, whatever the rule says, are taken for a pour
/// exactly when the oracle finds one.
void ExpectStepsFoundAsTheOracleFindsThem(const Towers& tubes, RandomGenerator& dice,
                                          std::map<std::string, int>& tally) {
    TubesInPlay atRest;
    atRest.LayOut(tubes, true);
    const int count = SizeOf(tubes);
    for (int trial = 0; trial < 4; ++trial) {
        Towers after = tubes;
        for (int carry = 0; carry < dice.Range(1, 3); ++carry) {
            std::vector<int>& from = after[dice.Range(0, count)];
            std::vector<int>& to = after[dice.Range(0, count)];
            for (int layers = dice.Range(1, 4); layers > 0 && !from.empty() && to.size() < 4; --layers) {
                to.push_back(from.back());
                from.pop_back();
            }
        }
        const bool found = PourOracle::FindsOnePour(tubes, after);
        EXPECT_EQ(atRest.PourTo(Board(after)).has_value(), found) << testing::PrintToString(after);
        ++tally[found ? "steps found" : "steps refused"];
    }
}

/// Deals a board and sets pours going and ending on it at random, several at once, as the tubes' flights
/// let them: any tube may be tapped, and its pour starts on arrival, whatever has happened meanwhile.
void Play(int seed, std::map<std::string, int>& tally) {
    RandomGenerator dice(seed);
    Towers tubes = DealAtRandom(dice);
    const bool spare = dice.Range(0, 2) == 0;
    if (spare) tubes.emplace_back();

    TubesInPlay game;
    game.LayOut(tubes, spare);
    PourOracle oracle(tubes);
    EXPECT_EQ(game.SpareGranted(), spare);
    ExpectAgreement(game, oracle);

    const int count = SizeOf(tubes);
    for (int step = 0; step < kStatesPerSeed && !testing::Test::HasFailure(); ++step) {
        std::vector<int> pouring;
        for (int tube = 0; tube < count; ++tube) {
            if (oracle.pouring[tube] > 0) pouring.push_back(tube);
        }
        if (!pouring.empty() && dice.Range(0, 3) == 0) {
            const int tube = pouring[dice.Range(0, SizeOf(pouring))];
            TubesInPlay atRest;
            atRest.LayOut(oracle.layers, spare);
            const Move pour{tube, oracle.pouringTo[tube]};
            game.EndPour(tube);
            oracle.End(tube);
            ++tally["pours ended"];
            // A save holds the tubes at rest after each pour: the step is found again from them alone.
            EXPECT_EQ(atRest.PourTo(game.OnBoard()), pour);
            ExpectStepsFoundAsTheOracleFindsThem(oracle.layers, dice, tally);
        } else {
            std::vector<int> filling;
            for (int tube = 0; tube < count; ++tube) {
                if (!oracle.incoming[tube].empty()) filling.push_back(tube);
            }
            // Often onto a tube that is being filled, for the room and the colour that its pours leave.
            const bool ontoFilling = !filling.empty() && dice.Range(0, 2) == 0;
            const Move move{dice.Range(0, count),
                            ontoFilling ? filling[dice.Range(0, SizeOf(filling))] : dice.Range(0, count)};
            const int layers = oracle.Start(move.from, move.to);
            EXPECT_EQ(game.StartPour(move), layers) << move.from << " into " << move.to;
            ++tally[layers > 0 ? "pours started" : "pours refused"];
            if (layers > 0 && !oracle.incoming[move.to].empty() && SizeOf(oracle.incoming[move.to]) > layers)
                ++tally["pours into a tube being filled"];
        }
        ExpectAgreement(game, oracle);
    }
    if (oracle.IsWon()) ++tally["boards won"];
}

TEST(PuzzleTubesInPlay, PoursAsTheRuleWrittenAgainOverRandomStates) {
    std::map<std::string, int> tally;
    // The model is quick: ten times as many games as on a board.
    PlayEachSeed(OracleSeeds() * 10, [&](int seed) { Play(seed, tally); }, tally,
                 {"pours started", "pours refused", "pours ended", "pours into a tube being filled",
                  "steps found", "steps refused"});
}

TEST(PuzzleTubesInPlay, LayersRunningInTakeRoomAndChangeHandsAtTheEnd) {
    TubesInPlay game;
    game.LayOut({{2, 1, 1}, {1}, {2, 2, 1}, {}, {1}}, true);
    EXPECT_EQ(game.StartPour({0, 1}), 2);
    EXPECT_EQ(game.StartPour({2, 1}), 1) << "room for one more";
    EXPECT_FALSE(game.Takes(1, 1)) << "full once both have ended";
    EXPECT_EQ(game.StartPour({1, 3}), 0) << "liquid is running in";
    EXPECT_EQ(game.StartPour({4, 0}), 0) << "it pours out";
    EXPECT_EQ(game.OnBoard().ToTowers(), (Towers{{2, 1, 1}, {1}, {2, 2, 1}, {}, {1}}));

    game.EndPour(2);
    EXPECT_EQ(game.OnBoard().ToTowers(), (Towers{{2, 1, 1}, {1, 1}, {2, 2}, {}, {1}}));
    EXPECT_EQ(game.Incoming(1).Rings(), (std::vector{1, 1}));
    EXPECT_THROW(game.EndPour(2), ArgumentError);
    game.EndPour(0);
    EXPECT_EQ(game.OnBoard().ToTowers(), (Towers{{2}, {1, 1, 1, 1}, {2, 2}, {}, {1}}));

    game.LayOut({{1, 1, 1, 1}}, false);
    EXPECT_TRUE(game.IsWon());
    EXPECT_EQ(game.Outgoing(0), 0) << "a new layout ends every pour";
}

/// What a pour's end asks of the board: to carry layers whatever their colours, and never more than there are
/// or than fit.
TEST(PuzzleBoard, CarriesWhatItIsToldAndRefusesWhatIsNotThereOrDoesNotFit) {
    Board board(Towers{{1, 2}, {3, 3, 3}});
    board.Carry({0, 1}, 1);
    EXPECT_EQ(board.ToTowers(), (Towers{{1}, {3, 3, 3, 2}}));
    EXPECT_THROW(board.Carry({0, 1}, 1), ArgumentError) << "no room";
    EXPECT_THROW(board.Carry({1, 0}, 4), ArgumentError) << "no room for all";
    EXPECT_THROW(board.Carry({0, 1}, 2), ArgumentError) << "fewer there";
    EXPECT_THROW(board.Carry({0, 2}, 1), IndexError);
    EXPECT_EQ(board.ToTowers(), (Towers{{1}, {3, 3, 3, 2}}));
}

}  // namespace
}  // namespace quoits::puzzle

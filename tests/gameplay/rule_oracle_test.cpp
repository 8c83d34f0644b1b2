#include "game_support/rule_oracle.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/events.h"
#include "data/product.h"
#include "engine/reflect/json.h"
#include "game_support/game_test.h"
#include "game_support/random_games.h"
#include "gameplay/donut_view.h"
#include "gameplay/ring_sort_board.h"

namespace quoits {
namespace {

/// A level without a guide.
constexpr int kPlainLevel = 20;
constexpr int kActionsPerSeed = 60;

class RuleOracleTest : public GameTest {
protected:
    static void Publish(ProductAction action) {
        SubjectController::OnProductEvent->OnNext(Product(action, 0, 1));
    }

    static void Publish(GameActionEvent action) { SubjectController::OnGameActionEvent->OnNext(action); }

    /// The game and the oracle tell the same, and every tower shows its rings in place.
    static void ExpectAgreement(const Oracle& oracle) {
        const GameState state = State();
        ASSERT_EQ(state.towers, oracle.ShownTowers());
        EXPECT_EQ(state.hintMode, oracle.hintMode);
        EXPECT_EQ(state.hints, oracle.hints);
        EXPECT_EQ(state.undos, oracle.undos);
        EXPECT_EQ(state.spare, oracle.spare);
        EXPECT_EQ(state.won, oracle.IsWon());
        EXPECT_EQ(SizeOf(TheBoard().Game().states), SizeOf(oracle.history));
        for (const Ref<TowerView>& tower : TheBoard().Towers()) {
            for (int slot = 0; slot < kTowerHeight; ++slot) {
                const DonutView& ring = *tower->donutViews[slot];
                ASSERT_EQ(ring.Object().IsActive(), slot < tower->CountValues());
                if (!ring.Object().IsActive()) break;
                EXPECT_EQ(ring.colorValue.Value(), tower->GetValues()[slot]);
            }
        }
    }

    void PlayAMove(Oracle& oracle, RandomGenerator& dice) {
        std::vector<int> sources;
        for (int tower = 0; tower < oracle.Shown(); ++tower) {
            if (oracle.CanPick(tower)) sources.push_back(tower);
        }
        if (sources.empty()) return;
        const int from = sources[dice.Range(0, SizeOf(sources))];
        std::vector<int> targets;
        for (int tower = 0; tower < oracle.Shown(); ++tower) {
            if (tower != from && !Oracle::IsFinished(oracle.towers[tower])) targets.push_back(tower);
        }
        if (targets.empty()) return;
        // Half the time, a move that the rule allows without the hint, where there is one.
        std::vector<int> plain = targets;
        std::erase_if(plain, [&](int tower) {
            const std::vector<int>& target = oracle.towers[tower];
            return !target.empty() && (target.size() == 4 || target.back() != oracle.towers[from].back());
        });
        if (!plain.empty() && dice.Range(0, 2) == 0) targets = plain;
        const int to = targets[dice.Range(0, SizeOf(targets))];

        Move(from, to);
        if (oracle.Move(from, to)) {
            EXPECT_EQ(State().selected, std::nullopt);
            return;
        }
        // A refused move selects the tower that was tapped instead.
        ++_tally["refused moves"];
        EXPECT_EQ(State().selected, to);
        TapTower(to);
        WaitUntilStill();
        EXPECT_EQ(State().selected, std::nullopt);
    }

    /// `afterEachAction` is called once the rings have landed and the game and the oracle agree.
    void Play(int seed, const std::function<void(Oracle&)>& afterEachAction = {}) {
        RandomGenerator dice(seed);
        Oracle oracle{.start = DealAtRandom(dice), .tally = _tally};
        LaunchAt(kPlainLevel, oracle.start);
        oracle.start.emplace_back();
        oracle.towers = oracle.start;
        ExpectAgreement(oracle);

        for (int action = 0; action < kActionsPerSeed && !oracle.IsWon() && !HasFailure(); ++action) {
            const int lot = dice.Range(0, 100);
            if (lot < 70) {
                PlayAMove(oracle, dice);
            } else if (lot < 80) {
                Publish(GameActionEvent::Undo);
                oracle.Undo();
            } else if (lot < 88) {
                Publish(GameActionEvent::Hint);
                oracle.hintMode = !oracle.hintMode && oracle.hints > 0;
            } else if (lot < 92) {
                Publish(ProductAction::AddHint);
                ++oracle.hints;
            } else if (lot < 96) {
                Publish(ProductAction::AddUndo);
                ++oracle.undos;
            } else {
                Publish(ProductAction::AddMoreTube);
                oracle.spare = true;
            }
            WaitUntilStill();
            ExpectAgreement(oracle);
            if (afterEachAction && !oracle.IsWon()) afterEachAction(oracle);
        }
        if (oracle.IsWon()) ++_tally["games won"];
    }

    std::map<std::string, int> _tally;
};

/// Random games, with undo, hint and the spare, played by taps on the board and by the oracle.
TEST_F(RuleOracleTest, TheBoardPlaysAsTheRuleWrittenAgain) {
    PlayEachSeed(OracleSeeds(), [this](int seed) { Play(seed); }, _tally,
                 {"moves", "moves by hint", "refused moves", "undos"});
}

/// What the board wrote as it played, every move by the hint or onto the spare among it, comes back as it was
/// written, and the game goes on from there as the oracle does.
TEST_F(RuleOracleTest, WhatTheBoardWroteResumesAsItWas) {
    constexpr int kActionsBetweenKills = 7;
    int actions = 0;
    const auto killNowAndThen = [&](Oracle& oracle) {
        if (++actions % kActionsBetweenKills != 0) return;
        const std::string written = ToJson(TheBoard().Game());
        RelaunchAfterKill();
        EXPECT_EQ(ToJson(TheBoard().Game()), written);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        // A start ends hint mode.
        oracle.hintMode = false;
        ExpectAgreement(oracle);
        ++_tally[oracle.spare ? "resumes with the spare" : "resumes"];
    };
    PlayEachSeed(OracleSeeds() / 2, [&](int seed) { Play(seed, killNowAndThen); }, _tally,
                 {"moves by hint", "resumes", "resumes with the spare"});
}

}  // namespace
}  // namespace quoits

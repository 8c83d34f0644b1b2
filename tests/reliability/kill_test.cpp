#include <thread>

#include <nlohmann/json.hpp>

#include "game_support/game_test.h"
#include "reliability/playtest_process.h"
#include "reliability/trial.h"

namespace quoits {
namespace {

using RealClock = std::chrono::steady_clock;

/// Few enough that the player stays in the short levels, where many kills meet a change of level.
constexpr int kKillsPerSeed = 25;

/// What the player has achieved, kept apart from the game.
struct Progress {
    int level = 0;
    /// The start, and the board after each move.
    std::vector<puzzle::Towers> boards;
    int undos = GameData::kUndosAtStart;

    bool IsSolved() const { return puzzle::Board(boards.back()).IsWon(); }
    bool IsShownBy(const Json& answer) const {
        return answer.at("level") == level && answer.at("towers") == Json(boards.back()) &&
               answer.at("undos") == undos;
    }
};

/// One action of the player's: the command that completes it, and what that brings about.
struct Deed {
    std::string kind;
    std::string command;
    Progress outcome;
};

/// Plays a real process on a real folder, and kills it while it is at work on an action. The seed decides
/// the play; where exactly a kill strikes is up to the machine.
class KillTest : public GameTest {
protected:
    void PlayAndKill(int seed, int kills) {
        const TempFolder data;
        const std::vector<std::string> arguments{"--data", data.Path(), "--date", "2026-03-02T12:00:00"};
        _dice = Dice(seed);
        _progress = FreshLevel(0);
        std::optional<Deed> cutShort;
        for (const int goal = tally["kills"] + kills;; ++tally["kills"]) {
            PlaytestProcess game(arguments);
            if (tally["kills"] < goal && _durations.contains("start") && _dice.OneIn(8)) {
                SleepWithin("start");
                continue;
            }
            Resume(game, cutShort);
            if (tally["kills"] == goal) return;
            cutShort = PlayUntilKill(game);
        }
    }

    Tally tally;

private:
    static Progress FreshLevel(int index) { return {index, {ListedLevel(index)}}; }

    static Json Ask(PlaytestProcess& game, std::string_view command) {
        game.Send(command);
        Json answer = game.Receive();
        if (answer.at("ok") != true || answer.at("errors") != 0)
            throw Error("{}: {}", command, answer.dump());
        return answer;
    }

    /// Asks, and remembers how long that kind of thing takes.
    Json AskTimed(PlaytestProcess& game, const std::string& kind, std::string_view command) {
        const RealClock::time_point start = RealClock::now();
        Json answer = Ask(game, command);
        _durations[kind] = RealClock::now() - start;
        return answer;
    }

    void SleepWithin(const std::string& kind) {
        std::this_thread::sleep_for(_durations.at(kind) * _dice.Range(0.0F, 1.1F));
        ++tally["kills during " + kind];
    }

    /// The action that was cut short may count or not. Everything before it must.
    void Resume(PlaytestProcess& game, const std::optional<Deed>& cutShort) {
        const Json found = AskTimed(game, "start", "wait 1.5");
        const auto adopts = [&](Progress progress) {
            if (progress.IsSolved() && !progress.IsShownBy(found)) progress = FreshLevel(progress.level + 1);
            if (!progress.IsShownBy(found)) return false;
            _progress = std::move(progress);
            return true;
        };
        if (cutShort && adopts(cutShort->outcome)) {
            ++tally["restarts with the last action"];
        } else if (adopts(_progress)) {
            if (cutShort) ++tally["restarts one action back"];
        } else {
            throw Error("level {} stood at {}, but after '{}' the next start found {}", _progress.level,
                        ToJson(_progress.boards.back()), cutShort ? cutShort->command : "", found.dump());
        }
    }

    Deed PlayUntilKill(PlaytestProcess& game) {
        for (;;) {
            Settle(game);
            Deed deed = Prepare(game);
            const bool endsLevel = _progress.IsSolved() || deed.outcome.IsSolved();
            if (_durations.contains(deed.kind) && _dice.OneIn(endsLevel ? 2 : 6)) {
                game.Send(deed.command);
                SleepWithin(deed.kind);
                return deed;
            }
            AskTimed(game, deed.kind, deed.command);
            _progress = std::move(deed.outcome);
        }
    }

    /// Waits until the game is ready for the next action, and checks that it shows what it should.
    void Settle(PlaytestProcess& game) const {
        constexpr int kMostLooks = 20;
        const Json popup = _progress.IsSolved() ? Json("WinPopup") : Json();
        Json state;
        for (int look = 0; look < kMostLooks; ++look) {
            state = Ask(game, "wait 0.3");
            if (!state.at("ad").is_null()) {
                Ask(game, "tap btn_ad_close");
            } else if (state.at("busy") == false && state.at("popup") == popup &&
                       _progress.IsShownBy(state)) {
                if (_progress.IsSolved()) Ask(game, "wait 0.6");
                return;
            }
        }
        throw Error("expected {}, but found {}", ToJson(_progress.boards.back()), state.dump());
    }

    /// Chooses an action, and does all of it but the last tap.
    Deed Prepare(PlaytestProcess& game) {
        if (_progress.IsSolved())
            return {"a change of level", "tap btn_NextGame", FreshLevel(_progress.level + 1)};
        Progress outcome = _progress;
        const bool hasMoved = outcome.boards.size() > 1;
        if (hasMoved && _dice.OneIn(30)) return {"a retry", "tap btn_Retry", FreshLevel(outcome.level)};
        if (hasMoved && outcome.undos > 0 && _dice.OneIn(8)) {
            outcome.boards.pop_back();
            --outcome.undos;
            return {"an undo", "tap btn_Undo", outcome};
        }
        _coach.Study(outcome.boards.front());
        const puzzle::Move move = _coach.NextMove(outcome.boards.back()).value();
        puzzle::Board board(outcome.boards.back());
        board.Play(move);
        outcome.boards.push_back(board.ToTowers());
        Ask(game, fmt::format("tower {}", move.from));
        return {board.IsWon() ? "a winning move" : "a move", fmt::format("tower {}", move.to), outcome};
    }

    Dice _dice{0};
    Coach _coach;
    Progress _progress;
    std::map<std::string, RealClock::duration> _durations;
};

TEST_F(KillTest, EachRestartIsAtMostOneActionBack) {
    int left = TrialSetting("QUOITS_KILLS", 8);
    for (int seed = FirstSeed(); left > 0; ++seed, left -= kKillsPerSeed) {
        ASSERT_NO_THROW(PlayAndKill(seed, std::min(left, kKillsPerSeed))) << "QUOITS_SEED=" << seed;
    }
}

}  // namespace
}  // namespace quoits

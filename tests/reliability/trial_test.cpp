/*
 * Plays the running game through its buttons and reads back its state, so that a trial can go on
 * from wherever it ended. ReturnToBoard taps away what covers the board until it stays playable.
 * RetryAndWin builds on it: it restarts the level, has the coach solve the board and plays the
 * answer move by move, and a dead end raises an error that describes the state.
 */
#include "reliability/trial_test.h"

#include "engine/reflect/json.h"
#include "engine/widgets/widgets.h"
#include "gameplay/ring_sort_board.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kWaysOut[] = {"btn_ad_close", "btn_debug_close", "btn_close", "btn_NextGame"};

bool IsPlayable(const GameState& state) {
    return !state.towers.empty() && !state.busy && !state.paused && !state.popup && !state.dialog &&
           !state.ad;
}

std::string Describe(const GameState& state) {
    return fmt::format("level {}, towers {}, busy {}, paused {}, won {}, popup '{}', dialog '{}', ad '{}'",
                       state.level, ToJson(state.towers), state.busy, state.paused, state.won,
                       state.popup.value_or(""), state.dialog.value_or(""), state.ad.value_or(""));
}

}  // namespace

void TrialTest::StartTrial(int seed) {
    StartAfresh();
    static_cast<RandomGenerator&>(Use<RandomSource>()) = RandomGenerator(seed);
    TheClock().SetNow(std::chrono::local_days(2026y / 3 / 2) + 12h);
}

TrialTest::Towers TrialTest::StartTowers() {
    Towers towers;
    for (const ArrayInt& tower : TheBoard().Game().startState.inputs) towers.push_back(RingsOf(tower));
    if (towers.back().empty()) towers.pop_back();
    return towers;
}

bool TrialTest::TapAnyOf(std::span<const std::string_view> names) {
    const std::vector<ShownObject> shown = Widgets::Shown();
    for (const std::string_view name : names) {
        for (const ShownObject& each : shown) {
            // A click at the button's centre must reach the button itself, so one that lies under
            // something else is passed over.
            if (each.object->Name() != name || Widgets::ClickTargetAt(each.rect.Center()) != each.object)
                continue;
            TapAt(each.rect.Center());
            return true;
        }
    }
    return false;
}

void TrialTest::ReturnToBoard() {
    constexpr int kMostLooks = 60;
    // Something may be on its way that does not show yet.
    constexpr int kCalmLooks = 3;
    for (int look = 0, calm = 0; calm < kCalmLooks; ++look) {
        if (look == kMostLooks) throw Error("no way back to the board from {}", Describe(State()));
        Wait(0.2);
        // A tap or an unplayable state sets the count back to 0, so it takes three quiet looks in
        // a row. After 60 looks, 12 s in all, the search is given up.
        calm = !TapAnyOf(kWaysOut) && IsPlayable(State()) ? calm + 1 : 0;
    }
}

void TrialTest::RetryAndWin() {
    Tap("btn_Retry");
    ReturnToBoard();
    if (!coach.Study(StartTowers())) throw Error("there is no solution to {}", Describe(State()));
    while (const auto move = coach.NextMove(State().towers)) {
        const Towers before = State().towers;
        Move(move->from, move->to);
        // The coach gives the same move for the same board, so without this check a refused move
        // would be tried for ever.
        if (State().towers == before) throw Error("a move was refused at {}", Describe(State()));
    }
    if (!State().won) throw Error("a solution did not win {}", Describe(State()));
    ReturnToBoard();
}

}  // namespace quoits

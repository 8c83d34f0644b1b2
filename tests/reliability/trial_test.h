#pragma once

#include <span>

#include "game_support/game_test.h"
#include "reliability/trial.h"

namespace quoits {

/// The game, and a patient player who must find a way on from whatever state a trial leaves it in.
class TrialTest : public GameTest {
protected:
    /// Starts afresh, with the game's chance and the date as they always are for that seed.
    void StartTrial(int seed);

    /// The towers that a retry leads back to, without the spare one.
    static Towers StartTowers();
    /// Taps the first of these buttons that nothing covers; false when there is none.
    bool TapAnyOf(std::span<const std::string_view> names);
    /// Closes whatever stands before the board, and waits until that is at rest. A won level is left for the
    /// next. Raises an error if the board stays out of reach.
    void ReturnToBoard();
    /// Retries, plays a solution and goes on to the next board. Raises an error where it is stuck.
    void RetryAndWin();

    Coach coach;
    Tally tally;
};

}  // namespace quoits

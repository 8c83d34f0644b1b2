#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/game_data.h"
#include "playtest/game_state.h"
#include "puzzle/board.h"
#include "support/engine_test.h"

namespace quoits {

class RingSortBoard;

/// The whole game as it is shipped, played by real taps. A test arranges the data folder and then calls
/// `Launch`. No interstitial gets in the way, unless the test adds a services.json of its own.
class GameTest : public EngineTest {
protected:
    using Towers = puzzle::Towers;

    GameTest();

    /// Ends the game that is running, if any, and takes back its files and the towers given to `LaunchAt`.
    void StartAfresh();
    // These three replace a whole file, and so are for before a launch.
    void StoreLevel(int index);
    void StoreGame(std::string_view savedGame);
    void StoreRemoteValues(std::string_view json);

    /// Starts through the intro, and returns when that has gone.
    void Launch();
    /// Starts afresh at that level of the list or, given `towers`, with these in its place.
    void LaunchAt(int index, const std::optional<Towers>& towers = {});
    /// Closes the game in an orderly way, or kills it, and launches it again.
    void Relaunch();
    void RelaunchAfterKill();

    /// What playtest would tell.
    static GameState State() { return ReadGameState(); }
    static RingSortBoard& TheBoard();
    /// A game that starts with these towers, and a spare one that has not been granted.
    static GameData GameOf(const Towers& towers);
    static Towers ListedLevel(int index);
    /// Whether an interface object of that name is on the screen.
    static bool IsShown(std::string_view name);

    void TapTower(int index);
    /// Two taps; the rings are then in the air.
    void StartMove(int from, int to);
    /// The same, and waits until they have landed.
    void Move(int from, int to);
    void WaitUntilStill();
    /// Taps a button, and waits for what it opens or closes.
    void Press(std::string_view name);

    /// Plays a shortest solution up to its last move, which it returns.
    puzzle::Move PlayAllButLastMove();
    /// Plays a shortest solution, and waits for the win popup.
    void WinLevel();
    void WaitForWinPopup();

private:
    void ReplaceLevel(int index, const Towers& towers);

    bool _hasReplacedLevel = false;
};

}  // namespace quoits

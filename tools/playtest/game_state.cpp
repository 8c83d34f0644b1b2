#include "playtest/game_state.h"

namespace quoits {

GameState ReadGameState() {
    return {};
}

}  // namespace quoits

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace quoits {

/// What playtest tells of the game. The defaults are what it tells before a board is there.
struct GameState {
    /// From 0.
    int level = 0;
    /// The rings of each tower, bottom first.
    std::vector<std::vector<int>> towers;
    /// Where each tower can be tapped, in screen pixels from the bottom left.
    std::vector<Rect> towerRects;
    std::optional<int> selected;
    /// Whether a ring is moving.
    bool busy = false;
    int undos = 0;
    int hints = 0;
    bool hintMode = false;
    bool spare = false;
    bool won = false;
    bool paused = false;
    /// Class names.
    std::optional<std::string> screen;
    std::optional<std::string> popup;
    std::optional<std::string> dialog;
    /// "interstitial" or "rewarded".
    std::optional<std::string> ad;
};

/// The one place where playtest looks inside the game.
GameState ReadGameState();

}  // namespace quoits

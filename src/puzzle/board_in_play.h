#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "puzzle/board.h"

namespace quoits::puzzle {

/// What the games in play on towers and on tubes share: the board laid out, and whether the spare among it
/// has been granted.
class BoardInPlay {
public:
    /// Puts these towers in place of those there were, the spare last once it has been granted. Raises an
    /// error as `Board` does, and then changes nothing.
    void LayOut(const Towers& towers, bool spareGranted) {
        _board = Board(towers);
        _spareGranted = spareGranted;
    }

    const Board& OnBoard() const { return _board; }
    /// Valid, and kept up to date, for as long as the game is, however often it is laid out again.
    const Tower& At(int tower) const { return quoits::At(_board.AllTowers(), tower); }
    bool SpareGranted() const { return _spareGranted; }
    /// Whether there are towers, and each is finished or empty.
    bool IsWon() const { return _board.TowerCount() > 0 && _board.IsWon(); }

protected:
    /// The two ways between the only two towers in which `next` differs from the board, as a move changes the
    /// two that it is between and no other; none where it differs in other than two.
    std::optional<std::array<Move, 2>> MovesBetweenChanged(const Board& next) const {
        if (next.TowerCount() != _board.TowerCount()) return std::nullopt;
        std::vector<int> changed;
        for (int tower = 0; tower < _board.TowerCount(); ++tower) {
            if (At(tower) != quoits::At(next.AllTowers(), tower)) changed.push_back(tower);
        }
        if (changed.size() != 2) return std::nullopt;
        return std::array{Move{changed[0], changed[1]}, Move{changed[1], changed[0]}};
    }

    Board _board{Towers()};

private:
    bool _spareGranted = false;
};

}  // namespace quoits::puzzle

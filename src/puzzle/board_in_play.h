#pragma once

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
    Board _board{Towers()};

private:
    bool _spareGranted = false;
};

}  // namespace quoits::puzzle

#pragma once

#include <optional>

#include "puzzle/board_in_play.h"

namespace quoits::puzzle {

/// Whether a tower's top run may go onto another.
enum class Fit { Refused, Normal, ByHint };

/// The game as it is being played on a board of towers: the towers laid out, whether the spare among them has
/// been granted, and hint mode, in which one move may land a run on another colour.
class GameInPlay : public BoardInPlay {
public:
    /// Hint mode stays as it is laid out again.
    bool HintMode() const { return _hintMode; }
    void SetHintMode(bool on) { _hintMode = on; }

    Fit FitOf(Move move) const;
    /// Carries as much of the top run as fits, and tells how it fitted: a refused move changes nothing, and a
    /// move that only the hint allows ends hint mode.
    Fit Make(Move move);
    /// The move that, made as `Make` makes it in the hint mode that stands, leaves the towers as `next`; none
    /// when no one move does.
    std::optional<Move> MoveTo(const Board& next) const;

private:
    bool _hintMode = false;
};

/// Where a view finds the tower that it draws. Without a game it stands for an empty tower.
struct TowerInPlay {
    GameInPlay* game = nullptr;
    int index = 0;

    Tower Rings() const { return game ? game->At(index) : Tower(); }
};

}  // namespace quoits::puzzle

/*
 * Tries a move under the plain rule first and under the hint rule only in hint mode, so a move
 * that needs no hint does not spend it.
 */
#include "puzzle/game_in_play.h"

namespace quoits::puzzle {

Fit GameInPlay::FitOf(Move move) const {
    if (_board.Allows(move)) return Fit::Normal;
    return _hintMode && _board.Allows(move, Rule::Hint) ? Fit::ByHint : Fit::Refused;
}

Fit GameInPlay::Make(Move move) {
    const Fit fit = FitOf(move);
    if (fit == Fit::Refused) return fit;
    _board.Play(move, fit == Fit::ByHint ? Rule::Hint : Rule::Plain);
    if (fit == Fit::ByHint) _hintMode = false;
    return fit;
}

std::optional<Move> GameInPlay::MoveTo(const Board& next) const {
    const auto moves = MovesBetweenChanged(next);
    if (!moves) return std::nullopt;
    for (const Move move : *moves) {
        // Each trial runs on a copy, since `Make` changes the board and may end hint mode.
        GameInPlay trial = *this;
        if (trial.Make(move) != Fit::Refused && trial.OnBoard() == next) return move;
    }
    return std::nullopt;
}

}  // namespace quoits::puzzle

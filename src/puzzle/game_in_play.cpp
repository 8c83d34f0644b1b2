#include "puzzle/game_in_play.h"

namespace quoits::puzzle {

void GameInPlay::LayOut(const Towers& towers, bool spareGranted) {
    _board = Board(towers);
    _spareGranted = spareGranted;
}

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

}  // namespace quoits::puzzle

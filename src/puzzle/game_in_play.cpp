#include "puzzle/game_in_play.h"

#include <vector>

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

// A move changes the two towers that it is between, and no other.
std::optional<Move> GameInPlay::MoveTo(const Board& next) const {
    if (next.TowerCount() != _board.TowerCount()) return std::nullopt;
    std::vector<int> changed;
    for (int tower = 0; tower < _board.TowerCount(); ++tower) {
        if (At(tower) != quoits::At(next.AllTowers(), tower)) changed.push_back(tower);
    }
    if (changed.size() != 2) return std::nullopt;
    for (const Move move : {Move{changed[0], changed[1]}, Move{changed[1], changed[0]}}) {
        GameInPlay trial = *this;
        if (trial.Make(move) != Fit::Refused && trial.OnBoard() == next) return move;
    }
    return std::nullopt;
}

}  // namespace quoits::puzzle

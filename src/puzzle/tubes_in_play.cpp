/*
 * Keeps the pours under way beside the board: `StartPour` books the layers in `_incoming` and
 * `_pours`, and `EndPour` moves them on `_board` and clears the booking. Room is judged by
 * `Bound`, so pours that run at once do not claim the same space.
 */
#include "puzzle/tubes_in_play.h"

#include <algorithm>
#include <utility>

namespace quoits::puzzle {

void TubesInPlay::LayOut(const Towers& tubes, bool spareGranted) {
    BoardInPlay::LayOut(tubes, spareGranted);
    _incoming.fill({});
    _pours.fill({});
}

Tower TubesInPlay::Bound(int tube) const {
    Tower bound = At(tube);
    for (Tower incoming = Incoming(tube); !incoming.IsEmpty();) bound.Push(incoming.Pop());
    return bound;
}

// An empty tube says yes even while another colour runs into it; `StartPour` asks `Bound` and may
// still refuse.
bool TubesInPlay::Takes(int tube, int colour) const {
    return At(tube).IsEmpty() || Bound(tube).Accepts(colour);
}

int TubesInPlay::RunOf(int tube, int atMost) const {
    if (!Incoming(tube).IsEmpty()) return 0;
    return std::clamp(atMost, 0, At(tube).TopRun());
}

int TubesInPlay::StartPour(Move move) {
    const bool away = Outgoing(move.from) > 0 || Outgoing(move.to) > 0;
    const Tower target = Bound(move.to);
    const int layers = RunOf(move.from, target.Room());
    // `layers == 0` is tested before `Top()`, which is thus reached only when there is something
    // to pour.
    if (away || move.from == move.to || layers == 0 || !target.Accepts(At(move.from).Top())) return 0;
    for (int layer = 0; layer < layers; ++layer) _incoming[move.to].Push(At(move.from).Top());
    _pours[move.from] = {.to = move.to, .layers = layers};
    return layers;
}

void TubesInPlay::EndPour(int tube) {
    if (Outgoing(tube) == 0) throw ArgumentError("tube {} pours nothing", tube);
    const Pour pour = std::exchange(_pours[tube], {});
    _board.Carry({tube, pour.to}, pour.layers);
    // Pours into one tube share a colour, so it does not matter which of them ends first.
    for (int layer = 0; layer < pour.layers; ++layer) _incoming[pour.to].Pop();
}

std::optional<Move> TubesInPlay::PourTo(const Board& next) const {
    const auto moves = MovesBetweenChanged(next);
    if (!moves) return std::nullopt;
    for (const Move move : *moves) {
        const Tower source = At(move.from);
        const int layers = source.Count() - quoits::At(next.AllTowers(), move.from).Count();
        // A tube that has lost a layer is not empty, so `Top()` has one to give.
        if (layers < 1 || !Takes(move.to, source.Top())) continue;
        if (RunOf(move.from, Bound(move.to).Room()) < layers) continue;
        Board after = _board;
        after.Carry(move, layers);
        if (after == next) return move;
    }
    return std::nullopt;
}

}  // namespace quoits::puzzle

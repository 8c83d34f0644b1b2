#pragma once

#include <array>
#include <optional>

#include "puzzle/board_in_play.h"

namespace quoits::puzzle {

/// The game as it is being played on a board of tubes of liquid, whose layers are poured as the rings are
/// moved. A pour takes a while, and several may run at once: its layers are the target's only once it ends,
/// when they change hands in one step, so the board is whole at every moment. Meanwhile they are incoming,
/// and take up room.
class TubesInPlay : public BoardInPlay {
public:
    /// Ends every pour, too.
    void LayOut(const Towers& tubes, bool spareGranted);

    /// The layers that the pours under way bring it, all of one colour, which is that on top of it if any.
    const Tower& Incoming(int tube) const { return quoits::At(std::span(_incoming).first(Count()), tube); }
    /// The layers that it is pouring out, which are still its own; 0 while it pours none.
    int Outgoing(int tube) const { return quoits::At(std::span(_pours).first(Count()), tube).layers; }
    /// What it will hold once the pours into it have ended.
    Tower Bound(int tube) const;

    /// The pour rule, at the tap: whether liquid of that colour may be poured into it, which has none of
    /// its own, or that colour on top and room that no pour under way will take.
    bool Takes(int tube, int colour) const;
    /// How much of its top run it would pour, at most `atMost`: nothing while liquid runs into it.
    int RunOf(int tube, int atMost) const;
    /// Sets as much of the top run as the target will have room for running from one tube into the other,
    /// if the target takes it now: it pours none out, and is bound to be empty or to have that colour on top.
    /// Gives how many layers run; with none, nothing changes.
    int StartPour(Move move);
    /// The layers of the tube's pour change hands. Raises an error when it pours none.
    void EndPour(int tube);
    /// The pour that leaves the tubes as `next` when it ends, from these tubes at rest: as much of a top run
    /// as the target takes, or less, which is all that there was room for as it set out, beside other pours
    /// into the same tube. Its tube may be finished, if it was filled while it was held up. None when no one
    /// pour does.
    std::optional<Move> PourTo(const Board& next) const;

private:
    struct Pour {
        int to = 0;
        int layers = 0;
    };

    int Count() const { return _board.TowerCount(); }

    std::array<Tower, kMaxTowers> _incoming{};
    /// By the tube that pours.
    std::array<Pour, kMaxTowers> _pours{};
};

/// Where a tube's view finds what it draws. Without a game it stands for an empty tube.
struct TubeInPlay {
    TubesInPlay* game = nullptr;
    int index = 0;

    /// Its own layers, without those running in.
    Tower Layers() const { return game ? game->At(index) : Tower(); }
    Tower Incoming() const { return game ? game->Incoming(index) : Tower(); }
    Tower Bound() const { return game ? game->Bound(index) : Tower(); }
};

}  // namespace quoits::puzzle

#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace quoits {

/// The rule of play once more, written as plainly as it can be and sharing nothing with the game, to play
/// alongside it. The spare tower is the last entry of `towers` from the start, and only taps once granted.
struct Oracle {
    std::vector<std::vector<int>> start;
    std::vector<std::vector<int>> towers;
    std::vector<std::vector<std::vector<int>>> history;
    bool spare = false;
    bool hintMode = false;
    int hints = 1;
    int undos = 5;

    static bool IsFinished(const std::vector<int>& tower) {
        return tower.size() == 4 && std::ranges::count(tower, tower[0]) == 4;
    }

    int Shown() const { return static_cast<int>(towers.size()) - (spare ? 0 : 1); }
    std::vector<std::vector<int>> ShownTowers() const { return {towers.begin(), towers.begin() + Shown()}; }
    bool CanPick(int tower) const { return !towers[tower].empty() && !IsFinished(towers[tower]); }
    bool IsWon() const {
        const auto shown = ShownTowers();
        return std::ranges::all_of(shown,
                                   [](const auto& tower) { return tower.empty() || IsFinished(tower); });
    }

    /// Whether the rings moved. The source has rings and is not finished.
    bool Move(int from, int to) {
        std::vector<int>& source = towers[from];
        std::vector<int>& target = towers[to];
        const int colour = source.back();
        const int room = 4 - static_cast<int>(target.size());
        const bool plain = target.empty() || (room > 0 && target.back() == colour);
        const bool byHint = !plain && hintMode && room > 0;
        if (!plain && !byHint) return false;
        int run = 0;
        while (run < static_cast<int>(source.size()) && source[source.size() - 1 - run] == colour) ++run;
        for (int ring = 0; ring < std::min(run, room); ++ring) {
            target.push_back(colour);
            source.pop_back();
        }
        if (byHint) {
            hintMode = false;
            --hints;
        }
        history.push_back(towers);
        ++tally[byHint ? "moves by hint" : "moves"];
        return true;
    }

    void Undo() {
        if (undos <= 0 || history.empty()) return;
        history.pop_back();
        towers = history.empty() ? start : history.back();
        --undos;
        ++tally["undos"];
    }

    std::map<std::string, int>& tally;
};

/// Whether one move, plain or by the hint, leads from `before` to `after`, by the oracle's rule. Each holds
/// the towers that are laid out.
inline bool OracleFindsOneMove(const std::vector<std::vector<int>>& before,
                               const std::vector<std::vector<int>>& after) {
    std::map<std::string, int> tally;
    const int towers = static_cast<int>(before.size());
    for (int from = 0; from < towers; ++from) {
        for (int to = 0; to < towers; ++to) {
            Oracle oracle{.start = before, .towers = before, .spare = true, .hintMode = true, .tally = tally};
            if (from != to && oracle.CanPick(from) && oracle.Move(from, to) && oracle.towers == after)
                return true;
        }
    }
    return false;
}

}  // namespace quoits

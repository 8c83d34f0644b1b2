#pragma once

#include <algorithm>
#include <vector>

namespace quoits {

/// The pour rule of the tubes once more, written as plainly as it can be and sharing nothing with the game,
/// to play alongside it. A tube's layers are its own only once the pour that brings them has ended.
struct PourOracle {
    std::vector<std::vector<int>> layers;
    /// Brought by the pours under way.
    std::vector<std::vector<int>> incoming;
    /// By the tube that pours: where to, and how many layers; -1 and 0 for a tube that pours none.
    std::vector<int> pouringTo;
    std::vector<int> pouring;

    explicit PourOracle(std::vector<std::vector<int>> tubes)
        : layers(std::move(tubes)),
          incoming(layers.size()),
          pouringTo(layers.size(), -1),
          pouring(layers.size(), 0) {}

    int Room(int tube) const {
        return 4 - static_cast<int>(layers[tube].size()) - static_cast<int>(incoming[tube].size());
    }

    int TopRun(int tube) const {
        const std::vector<int>& own = layers[tube];
        int run = 0;
        while (run < static_cast<int>(own.size()) && own[own.size() - 1 - run] == own.back()) ++run;
        return run;
    }

    /// At the tap.
    bool Takes(int tube, int colour) const {
        return layers[tube].empty() || (layers[tube].back() == colour && Room(tube) > 0);
    }

    int RunOf(int tube, int atMost) const {
        if (!incoming[tube].empty()) return 0;
        return std::max(0, std::min(atMost, TopRun(tube)));
    }

    /// On arrival.
    int Start(int from, int to) {
        if (from == to || pouring[from] > 0 || pouring[to] > 0) return 0;
        const int run = RunOf(from, Room(to));
        if (run == 0) return 0;
        const int colour = layers[from].back();
        const std::vector<int>& top = incoming[to].empty() ? layers[to] : incoming[to];
        if (!top.empty() && top.back() != colour) return 0;
        incoming[to].insert(incoming[to].end(), run, colour);
        pouringTo[from] = to;
        pouring[from] = run;
        return run;
    }

    void End(int from) {
        const int to = pouringTo[from];
        const int run = pouring[from];
        layers[to].insert(layers[to].end(), run, layers[from].back());
        layers[from].resize(layers[from].size() - run);
        incoming[to].resize(incoming[to].size() - run);
        pouringTo[from] = -1;
        pouring[from] = 0;
    }

    /// Whether one pour that ends on tubes at rest leads from `before` to `after`: it may have carried less
    /// than the run that they leave room for, as other pours were running into its target when it set out,
    /// and it may come from a tube that was filled while it was held up.
    static bool FindsOnePour(const std::vector<std::vector<int>>& before,
                             const std::vector<std::vector<int>>& after) {
        const int tubes = static_cast<int>(before.size());
        for (int from = 0; from < tubes; ++from) {
            for (int to = 0; to < tubes; ++to) {
                const PourOracle atRest(before);
                const std::vector<int>& source = before[from];
                if (from == to || source.empty() || !atRest.Takes(to, source.back())) continue;
                for (int layers = 1; layers <= std::min(atRest.TopRun(from), atRest.Room(to)); ++layers) {
                    std::vector<std::vector<int>> poured = before;
                    poured[to].insert(poured[to].end(), layers, source.back());
                    poured[from].resize(source.size() - layers);
                    if (poured == after) return true;
                }
            }
        }
        return false;
    }

    static bool IsFinished(const std::vector<int>& tube) {
        return tube.size() == 4 && std::ranges::count(tube, tube[0]) == 4;
    }

    bool IsWon() const {
        return !layers.empty() && std::ranges::all_of(layers, [](const std::vector<int>& tube) {
            return tube.empty() || IsFinished(tube);
        });
    }
};

}  // namespace quoits

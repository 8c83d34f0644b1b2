#include "puzzle/canonical_form.h"

#include <algorithm>

#include "engine/base/error.h"

namespace quoits::puzzle {
namespace {

/// Numbers colours in the order in which it meets them.
class Naming {
public:
    std::vector<int> Rename(std::vector<int> rings) {
        for (int& colour : rings) {
            if (_names[colour] == 0) _names[colour] = ++_used;
            colour = _names[colour];
        }
        return rings;
    }

    std::vector<int> Preview(const std::vector<int>& rings) const { return Naming(*this).Rename(rings); }

private:
    std::array<int, kMaxColours + 1> _names{};
    int _used = 0;
};

/// The least of all orders of the towers, each renamed as it is read. Only towers that tie for the next
/// place need to be tried in it.
Towers LeastOrder(const Towers& towers, const Naming& naming) {
    if (towers.empty()) return {};
    Towers previews;
    for (const auto& rings : towers) previews.push_back(naming.Preview(rings));
    const std::vector<int> first = std::ranges::min(previews);
    // Empty towers are interchangeable, and so are finished ones: trying each would take for ever.
    const bool anyWillDo = Board(Towers{first}).IsWon();

    Towers least;
    for (int index = 0; index < SizeOf(towers); ++index) {
        if (previews[index] != first) continue;
        Naming extended = naming;
        Towers order{extended.Rename(towers[index])};
        Towers others = towers;
        others.erase(others.begin() + index);
        std::ranges::move(LeastOrder(others, extended), std::back_inserter(order));
        if (least.empty() || order < least) least = std::move(order);
        if (anyWillDo) break;
    }
    return least;
}

}  // namespace

Board CanonicalForm(const Board& board) {
    if (!board.IsValid()) throw ArgumentError("only a valid board has a canonical form");
    return Board(LeastOrder(board.ToTowers(), {}));
}

}  // namespace quoits::puzzle

#include "foundation/grid_extensions.h"

namespace quoits::MyArrayExtensions {

Grid<int> ToInt(const Grid<bool>& arr, int setValue, int defaultValue) {
    return Select(arr, [=](bool set) { return set ? setValue : defaultValue; });
}

Grid<bool> ToFillMap(std::span<const Point> points) {
    if (points.empty()) throw ArgumentError("no points to make a map of");
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::Col);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::Row);
    const Point origin(left.Col, bottom.Row);

    Grid<bool> map(right.Col - origin.Col + 1, top.Row - origin.Row + 1);
    for (const Point point : points) map[point - origin] = true;
    return map;
}

}  // namespace quoits::MyArrayExtensions

/*
 * Computes rectangles for a group's children or for the fitter itself. A group measures its
 * members, lets `FitTo` resize its own rectangle, and then asks `CornerFor` where the block starts
 * before `PlaceAt` puts the children there. That order matters, because `CornerFor` reads the size
 * that `FitTo` may just have changed.
 */
#include "engine/widgets/layouts.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/scene/roster.h"

namespace quoits {
namespace {

template <class Visitor>
void ForEachMember(const LayoutGroup& group, const Visitor& visit) {
    for (const auto& child : group.Object().Children()) {
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (rect != nullptr && child->IsActive()) visit(*rect);
    }
}

/// `corner` is from the parent's top left, with y down.
void PlaceAt(RectTransform& child, Vec2 corner, Vec2 size) {
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // Anchored positions point to the pivot, with y up. A child of 40 by 20 at corner (10, 5) with
    // its pivot in the middle gets (10, -25) + (20, 10) = (30, -15).
    child.SetAnchoredPosition(Vec2(corner.x, -corner.y - size.y) + size * *child.pivot);
}

Rect ParentRect(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    return parent ? parent->Place().rect : Rect{};
}

/// Unlike `SetSize`, it gives the same bits every time, so that a resting frame stays the same.
void SetSide(RectTransform& rect, int axis, float length) {
    // A side is the parent's side times the anchor span, plus `sizeDelta`. For a length of 150 in
    // a parent of 400 with anchors 0 and 0.5, that leaves -50.
    rect.sizeDelta.Change()[axis] =
        length - (ParentRect(rect).Size() * (*rect.anchorMax - *rect.anchorMin))[axis];
}

Vec2 Total(const Padding& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace

QUOITS_TYPE(Padding, void, left, right, top, bottom);
QUOITS_TYPE(Layout, Component);
QUOITS_TYPE(LayoutGroup, Layout, padding, childAlignment, fitContent);
QUOITS_TYPE(HorizontalLayout, LayoutGroup, spacing);
QUOITS_TYPE(GridLayout, LayoutGroup, cellSize, spacing, constraint, constraintCount);
QUOITS_TYPE(AspectFitter, Layout, aspectMode, aspectRatio);

Layout::Layout() {
    Roster<Layout>::Enter(*this);
}

Vec2 LayoutGroup::InnerSize() const {
    return GetRectTransform().Size() - Total(padding);
}

Vec2 LayoutGroup::CornerFor(Vec2 block) const {
    return Vec2(padding.left, padding.top) + (InnerSize() - block) * SpareShare(childAlignment);
}

void LayoutGroup::FitTo(Vec2 block, int axis) {
    if (fitContent) SetSide(GetRectTransform(), axis, (block + Total(padding))[axis]);
}

void HorizontalLayout::Arrange() {
    // Taken before `FitTo`, so both passes measure stretched children against the same size.
    // `PlaceAt` replaces their anchors, so each child is measured before it is placed.
    const Placement own = GetTransform().Place();
    const auto sizeOf = [&](const RectTransform& child) {
        return own.rect.Size() * (*child.anchorMax - *child.anchorMin) + *child.sizeDelta;
    };
    // Starting one spacing below zero leaves gaps between children alone: three of 50 with a
    // spacing of 10 make 170. An empty row is raised to 0 below.
    float width = -spacing;
    ForEachMember(*this, [&](const RectTransform& child) { width += sizeOf(child).x + spacing; });
    const Vec2 row{std::max(width, 0.0F), 0};
    FitTo(row, 0);

    Vec2 next = CornerFor(row);
    ForEachMember(*this, [&](RectTransform& child) {
        const Vec2 size = sizeOf(child);
        // The row counts as having no height, so `next.y` is the alignment line and each child is
        // shifted by its own share: at a share of 0.5 in a height of 100, a child of 40 starts at
        // 30.
        PlaceAt(child, {next.x, next.y - size.y * SpareShare(childAlignment).y}, size);
        next.x += size.x + spacing;
    });
}

int GridLayout::CellsInLine() const {
    if (constraint != GridConstraint::Flexible) return std::max(constraintCount, 1);
    constexpr float kSlack = 0.001F;
    // The last cell needs no spacing after it, so one is added to the width: 430 with cells of 100
    // and a spacing of 10 gives 440 / 110 = 4. The slack keeps rounding from losing a column that
    // fits exactly.
    return std::max(FloorToInt((InnerSize().x + spacing.x) / (cellSize.x + spacing.x) + kSlack), 1);
}

void GridLayout::Arrange() {
    const bool byColumns = constraint == GridConstraint::FixedRows;
    const int inLine = CellsInLine();
    const auto offsetOf = [&](int line, int place) {
        return (byColumns ? Vec2(line, place) : Vec2(place, line)) * (cellSize + spacing);
    };
    int count = 0;
    ForEachMember(*this, [&](const RectTransform&) { ++count; });
    const Vec2 block =
        count > 0 ? offsetOf((count - 1) / inLine, std::min(count, inLine) - 1) + cellSize : Vec2();
    FitTo(block, byColumns ? 0 : 1);

    const Vec2 corner = CornerFor(block);
    int index = 0;
    ForEachMember(*this, [&](RectTransform& child) {
        PlaceAt(child, corner + offsetOf(index / inLine, index % inLine), cellSize);
        ++index;
    });
}

void AspectFitter::Arrange() {
    // Written as a negation so that NaN is refused too.
    if (aspectMode == AspectMode::None || !(aspectRatio > 0)) return;
    RectTransform& rect = GetRectTransform();
    if (aspectMode == AspectMode::WidthControlsHeight) {
        SetSide(rect, 1, rect.Size().x / aspectRatio);
    } else if (aspectMode == AspectMode::HeightControlsWidth) {
        SetSide(rect, 0, rect.Size().y * aspectRatio);
    } else {
        const Vec2 room = ParentRect(rect).Size();
        // These are two heights, one from the parent's width and one its own. In 400 by 300 at a
        // ratio of 2 they are 200 and 300: fitting gives 400 by 200, enveloping 600 by 300.
        const auto [least, greatest] = std::minmax({room.x / aspectRatio, room.y});
        // Anchoring at the pivot puts it at the same share of the parent, so a pivot in the middle
        // centres the rectangle.
        rect.anchorMin = rect.anchorMax = rect.pivot;
        rect.SetAnchoredPosition({0, 0});
        rect.sizeDelta = Vec2(aspectRatio, 1) * (aspectMode == AspectMode::FitInParent ? least : greatest);
    }
}

}  // namespace quoits

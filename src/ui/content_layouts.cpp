/*
 * Sizes and moves scroll content whose children are placed by hand, and deals items out to rows of
 * ready-made views. `Populate` drives the grid: it hides every view, then shows and fills those
 * that `PlacesFor` returns, in the order of the items.
 */
#include "ui/content_layouts.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/layouts.h"
#include "foundation/hierarchy.h"

namespace quoits {
namespace {

// `FocusOn` is overloaded, and an operation needs one definite function; the type of this constant
// picks the version that takes an index.
constexpr void (ScrollContentResizer::*kFocusOnIndex)(int) const = &ScrollContentResizer::FocusOn;

}  // namespace

QUOITS_TYPE(ScrollContentResizer, Component, Focus, TestFocusOnTarget)
    .Operation<&ScrollContentResizer::Resize>("Resize")
    .Operation<kFocusOnIndex>("FocusOn")
    .Operation<&ScrollContentResizer::TestFocusOn>("TestFocusOn");
QUOITS_TYPE(UI_CustomGridLayout, Component, CustomGridSplits, LayoutGroups);

void ScrollContentResizer::Resize() const {
    constexpr float kHeadroom = 1100;
    // Starting at 0 means that children below 0 do not count and that content without active
    // children still gets the headroom. A highest child at 2000 gives a height of 3100.
    float highest = 0;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (child->Object().IsActive())
            highest = std::max(highest, child->GetRectTransform().AnchoredPosition().y);
    }
    GetRectTransform().sizeDelta = {0, highest + kHeadroom};
}

void ScrollContentResizer::FocusOn(const RectTransform& child) const {
    RectTransform& content = GetRectTransform();
    // `std::clamp` needs its lower bound not to exceed the upper one, so a negative height is
    // taken as 0.
    const float height = std::max(content.Size().y, 0.0F);
    const float y = std::clamp(Focus - child.AnchoredPosition().y - height, -height, 0.0F);
    content.SetAnchoredPosition({0, y});
    Log::Info("{}", y);
}

void UI_CustomGridLayout::HideAll() const {
    for (const Ref<HorizontalLayout>& row : LayoutGroups) {
        VarnExtensions::SetActiveAll(row->GetTransform().Children(), false);
    }
}

std::vector<Ref<Transform>> UI_CustomGridLayout::PlacesFor(int count) const {
    // No items need no split, so the table is not consulted for 0.
    if (count == 0) return {};
    const std::vector<int>& split = At(CustomGridSplits, count).ItemInRows;
    std::vector<Ref<Transform>> places;
    for (int row = 0; row < SizeOf(split); ++row) {
        // A split of 3 and 2 for five items takes the first three children of the top row and the
        // first two of the next.
        for (int i = 0; i < split[row]; ++i)
            places.emplace_back(&At(LayoutGroups, row)->GetTransform().Child(i));
    }
    // `Populate` uses a place's position as the index of its item, so both numbers must agree. By
    // now it has hidden the views, and on an error they stay hidden.
    if (SizeOf(places) != count)
        throw Error("{} splits {} items into {} places", ToText(), count, places.size());
    return places;
}

}  // namespace quoits

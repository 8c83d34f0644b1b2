#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/scene/transform.h"
#include "foundation/rect_layouts.h"

namespace quoits {

class HorizontalLayout;

/// On the content of a scroll view whose children are placed by hand, upwards.
class ScrollContentResizer final : public Component {
public:
    /// Added to the content's position when it goes to a child.
    float Focus = 0;
    Ref<RectTransform> TestFocusOnTarget;

    /// Makes the content reach well above its highest active child.
    void Resize() const;
    void FocusOn(const RectTransform& child) const;
    void FocusOn(int index) const { FocusOn(GetTransform().Child(index).GetRectTransform()); }
    /// Editing aid.
    void TestFocusOn() const { FocusOn(*TestFocusOnTarget); }
};

/// Rows of ready-made views, over which each number of items is spread in a way of its own.
class UI_CustomGridLayout final : public Component {
public:
    /// By the number of items.
    std::vector<CustomGridSplit> CustomGridSplits;
    /// The rows, top first.
    std::vector<Ref<HorizontalLayout>> LayoutGroups;

    /// Shows one `T` for each element and hides the rest. `func(view, index, element)` fills a view.
    template <class T, class D, class Fill>
    std::vector<Ref<T>> Populate(const std::vector<D>& list, const Fill& func) const {
        HideAll();
        std::vector<Ref<T>> views;
        for (const Ref<Transform>& place : PlacesFor(SizeOf(list))) {
            const int index = SizeOf(views);
            T& view = place->RequireComponent<T>();
            view.SetActive(true);
            views.emplace_back(&view);
            func(view, index, At(list, index));
        }
        return views;
    }

private:
    void HideAll() const;
    /// Raises an error when the split for `count` does not add up to it.
    std::vector<Ref<Transform>> PlacesFor(int count) const;
};

}  // namespace quoits

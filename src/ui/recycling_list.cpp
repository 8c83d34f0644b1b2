/*
 * Runs a scrolling list of equal rows on a fixed pool of views. InitItems sizes the content and
 * puts the views on the first rows; after that, scrolling works out which window of rows needs
 * views and gives each uncovered row to a view outside the window. Setting a view's Index is what
 * moves it, through the subscription made in Setup.
 */
#include "ui/recycling_list.h"

#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"

namespace quoits {

QUOITS_TYPE(RxScrollItem, BaseView, Index);
QUOITS_TYPE(RxScrollRect, BaseView, ItemTemplate, Height, Spacing, PaddingBottom, PaddingTop, nActive,
            ChildCount, Content)
    .Operation<&RxScrollRect::InitItems>("InitItems")
    .Operation<&RxScrollRect::IndicateLevel>("IndicateLevel");

void RxScrollItem::Setup(Ref<RxScrollRect> parent) {
    if (Parent) return;
    Parent = parent;
    Own(Index.Subscribe([this](int index) { OnIndexChanged(index); }));
}

void RxScrollItem::OnIndexChanged(int index) {
    GetRectTransform().SetAnchoredPosition({0, Parent->RowPosition(index)});
}

void RxScrollRect::InitItems(int total) {
    if (total < 0) throw ArgumentError("a list cannot have {} rows", total);
    _total = total;
    // RowPosition(total) counts a gap above the last row, which is taken off again: with the
    // default sizes 3 rows give 330 - 10 = 320.
    Content->sizeDelta.Change().y = RowPosition(total) - Spacing + PaddingTop;

    const bool first = _activeItems.empty();
    if (first) CreateItems();
    for (int row = 0; row < SizeOf(_activeItems); ++row) {
        RxScrollItem& item = *_activeItems[row];
        item.SetActive(row < total);
        if (row < total) item.OnSpawn(row);
        // Surplus views get an index too, so that no two views ever claim the same row.
        item.Index.Set(row);
    }
    _lastIndex = 0;
    // The views have just gone back to the first rows while the content may still be scrolled, so
    // a repeated call moves them to where the list stands.
    if (!first) OnScrolled(RequireComponent<ScrollView>().NormalizedPosition());
}

void RxScrollRect::IndicateLevel(int level) {
    if (ChildCount <= 0 || nActive <= 0) throw Error("{} has no levels to scroll to", ToText());
    float y = RowPosition(level / ChildCount);
    if (level > ChildCount) {
        // The level's own line of the row comes this many lines above the bottom of the viewport.
        constexpr int kLinesBelow = 3;
        const int line = level % ChildCount / nActive;
        y += Height * static_cast<float>(line - kLinesBelow) / static_cast<float>(nActive);
    }
    Content->SetAnchoredPosition({Content->AnchoredPosition().x, -y});
}

void RxScrollRect::CreateItems() {
    Own(RequireComponent<ScrollView>().OnValueChanged().Subscribe(
        [this](Vec2 position) { OnScrolled(position); }));
    while (SizeOf(_activeItems) < nActive) {
        _activeItems.emplace_back(Instantiate(ItemTemplate, Content))->Setup(this);
    }
}

void RxScrollRect::OnScrolled(Vec2 normalisedPosition) {
    const int count = SizeOf(_activeItems);
    const int centre = RoundToInt(static_cast<double>(Clamp01(normalisedPosition.y)) * _total);
    // With 100 rows, 5 views and a position of 0.5 the centre is 50 and the window starts at 48.
    // The upper bound is 95 there, and 0 when there are fewer rows than views.
    const int from = std::clamp(centre - count / 2, 0, std::max(_total - count, 0));
    if (from == _lastIndex) return;
    _lastIndex = from;

    const auto rowOf = [](const Ref<RxScrollItem>& item) { return item->Index.Value(); };
    const auto isOutside = [&](int row) { return row < from || row >= from + count; };
    for (int row = from; row < from + count; ++row) {
        if (std::ranges::find(_activeItems, row, rowOf) != _activeItems.end()) continue;
        // The window is as long as the pool, so a row without a view means that some view lies
        // outside the window.
        const auto spare = std::ranges::find_if(_activeItems, isOutside, rowOf);
        if (spare != _activeItems.end()) (*spare)->OnSpawn(row);
    }
}

}  // namespace quoits

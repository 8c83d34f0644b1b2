#pragma once

#include <functional>
#include <vector>

#include "core/view.h"
#include "engine/rx/reactive_property.h"

namespace quoits {

class RxScrollRect;

/// The view of one row of a recycling list. Its anchor and its pivot belong at the bottom.
class RxScrollItem : public BaseView {
public:
    Ref<RxScrollRect> Parent;
    /// The row that it shows.
    IntReactiveProperty Index;

    /// Joins `parent`, unless it belongs to a list already.
    void Setup(Ref<RxScrollRect> parent);
    /// Moves it to the row's place.
    virtual void OnIndexChanged(int index);
    /// Makes it show another row. An override calls this first, and then fills the view.
    virtual void OnSpawn(int index) { Index.Set(index); }

protected:
    RxScrollItem() = default;
};

/// Beside a vertical `ScrollView`: shows any number of equal rows with a few views, which move to the rows
/// that come into sight. Row 0 is at the bottom, where the content's anchor and pivot belong.
class RxScrollRect final : public BaseView {
public:
    Ref<RxScrollItem> ItemTemplate;
    /// Of a row.
    float Height = 100;
    float Spacing = 10;
    float PaddingBottom = 0;
    float PaddingTop = 0;
    /// How many views there are. They lie around a row that is at the bottom of the viewport when the list
    /// begins and at its top when it ends, so give it twice the rows that fit, and one more.
    int nActive = 5;
    /// How many levels a row holds.
    int ChildCount = 20;
    /// For the owner's use; the list does not call it.
    std::function<void(RxScrollItem& item, int index)> OnItemRent;
    Ref<RectTransform> Content;

    /// Every view, in the order of their making. Those for which there is no row are switched off.
    const std::vector<Ref<RxScrollItem>>& ActiveItems() const { return _activeItems; }
    /// From the bottom of the content to that of the row.
    float RowPosition(int index) const {
        return PaddingBottom + (Height + Spacing) * static_cast<float>(index);
    }

    /// Gives the list `total` rows. The first call makes the views, and a later one reuses them.
    void InitItems(int total);
    /// Scrolls to the row that holds `level`.
    void IndicateLevel(int level);

private:
    void CreateItems();
    void OnScrolled(Vec2 normalisedPosition);

    std::vector<Ref<RxScrollItem>> _activeItems;
    int _total = 0;
    /// The first of the rows that have a view.
    int _lastIndex = 0;
};

}  // namespace quoits

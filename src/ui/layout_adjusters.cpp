/*
 * Stores layouts by screen aspect and brings back the one nearest to the present aspect. The base
 * class searches the records without knowing their type, the class template supplies the typed
 * table, and the two concrete classes copy values between a record and the live widgets. Apply and
 * Capture must cover the same values, or a recorded layout will not come back as it was.
 */
#include "ui/layout_adjusters.h"

#include <ranges>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "ui/screen_adapters.h"

namespace quoits {

QUOITS_TYPE(ResolutionAdjustApply, void, Aspect);
QUOITS_TYPE(GridLayoutSizeApply, ResolutionAdjustApply, CellSize, Padding, Spacing);
QUOITS_TYPE(NotchAnchorApply, ResolutionAdjustApply, NotchRate);
QUOITS_TYPE(BaseAdjustByResolution, Component)
    .Operation<&BaseAdjustByResolution::ApplyNearestCondition>("ApplyNearestCondition")
    .Operation<&BaseAdjustByResolution::Apply0>("Apply0")
    .Operation<&BaseAdjustByResolution::AddOrAdjust>("AddOrAdjust");
QUOITS_TYPE(GridLayoutSizeByResolution, BaseAdjustByResolution, Conditions);
QUOITS_TYPE(NotchAdjustByResolution, BaseAdjustByResolution, NotchTop, NotchBottom, Screens, Conditions);

// The pointer leads into the table, so it must not be kept across an added record, which may move
// the vector's contents.
ResolutionAdjustApply* BaseAdjustByResolution::NearestCondition(float epsilon) {
    // The explicit reference return is needed: a deduced type would be a value, and the abstract
    // search would see copies instead of the records.
    const auto item = [this](int index) -> ResolutionAdjustApply& { return Item(index); };
    return NearestToScreen(std::views::iota(0, Count()) | std::views::transform(item), epsilon);
}

void BaseAdjustByResolution::ApplyNearestCondition() {
    // With no limit on the distance, an empty table gives null and the layout stays as it is.
    if (const ResolutionAdjustApply* nearest = NearestCondition(INFINITY)) DoApply(*nearest);
}

void BaseAdjustByResolution::AddOrAdjust() {
    constexpr float kSameAspect = 0.001F;
    // At aspect 1.7778 a record of 1.7780 is 0.0002 away and is overwritten, while one of 1.7800
    // is 0.0022 away and a new record joins it.
    if (ResolutionAdjustApply* existing = NearestCondition(kSameAspect)) {
        ModifyCondition(*existing);
    } else {
        AddCurrentAdjust();
    }
}

template <class Record>
ResolutionAdjustApply& AdjustByResolution<Record>::Item(int index) {
    return At(Conditions, index);
}

template <class Record>
int AdjustByResolution<Record>::Count() const {
    return SizeOf(Conditions);
}

template <class Record>
void AdjustByResolution<Record>::DoApply(const ResolutionAdjustApply& record) {
    Apply(dynamic_cast<const Record&>(record));
}

template <class Record>
void AdjustByResolution<Record>::AddCurrentAdjust() {
    Record record;
    record.Aspect = ScreenAspect();
    Capture(record);
    Conditions.push_back(record);
}

template <class Record>
void AdjustByResolution<Record>::ModifyCondition(ResolutionAdjustApply& record) {
    // Only the layout values are taken anew; the record keeps the aspect it was first stored with.
    Capture(dynamic_cast<Record&>(record));
}

// The member bodies live in this source, so a further record type needs its own instantiation
// here.
template class AdjustByResolution<GridLayoutSizeApply>;
template class AdjustByResolution<NotchAnchorApply>;

void GridLayoutSizeByResolution::Apply(const GridLayoutSizeApply& record) {
    auto& grid = RequireComponent<GridLayout>();
    grid.cellSize = record.CellSize;
    grid.padding = record.Padding;
    grid.spacing = record.Spacing;
}

void GridLayoutSizeByResolution::Capture(GridLayoutSizeApply& record) const {
    const auto& grid = RequireComponent<GridLayout>();
    record.CellSize = grid.cellSize;
    record.Padding = grid.padding;
    record.Spacing = grid.spacing;
}

void NotchAdjustByResolution::Apply(const NotchAnchorApply& record) {
    const float rate = record.NotchRate;
    // A rate of 0.075 gives the top bar 0.925 to 1 of the height, the bottom bar 0 to 0.075 and
    // the screens 0.075 to 0.925.
    SpanAnchors(*NotchTop, {0, 1 - rate}, {1, 1});
    SpanAnchors(*NotchBottom, {0, 0}, {1, rate});
    for (const Ref<RectTransform>& screen : Screens) SpanAnchors(*screen, {0, rate}, {1, 1 - rate});
}

void NotchAdjustByResolution::Capture(NotchAnchorApply& record) const {
    constexpr float kSteps = 1000;
    // The rate is read from the top bar alone. Rounding to thousandths removes the float error of
    // the subtraction, and turns 0.0754 into 0.075.
    record.NotchRate = std::nearbyint((1 - NotchTop->anchorMin->y) * kSteps) / kSteps;
}

}  // namespace quoits

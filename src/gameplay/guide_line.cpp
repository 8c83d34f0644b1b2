/*
 * Draws a path as a row of dots from a pool that grows when it runs out. A draw hides the old
 * dots, stores the new path, then shows one dot after another. A dot holds just its share of the
 * path and asks its line for the point.
 */
#include "gameplay/guide_line.h"

#include "engine/reflect/describe.h"
#include "foundation/hierarchy.h"

namespace quoits {

QUOITS_TYPE(GuidLineItem, Component, Interval);
QUOITS_TYPE(GuideLine, Component, ItemPrefab, Items, ItemsParent, ItemSize, ItemDistance)
    .Operation<&GuideLine::TurnOff>("TurnOff");

void GuidLineItem::SetPos() const {
    GetTransform().SetPosition({_parent->GetPos(Interval), 0});
}

void GuidLineItem::SetPos(float interval) {
    Interval = interval;
    SetPos();
}

void GuideLine::DrawLine(std::vector<Vec2> path) {
    // The negated test also refuses NaN. It comes before `TurnOff`, so a refused distance leaves
    // the old line on show.
    if (!(ItemDistance > 0)) throw Error("{} needs an ItemDistance above 0", ToText());
    TurnOff();
    _reparamaterizedPath.Init(std::move(path));
    const float length = _reparamaterizedPath.Length;
    // An infinite length would make the step 0, and the loop below would never end.
    if (!std::isfinite(length)) throw ArgumentError("a guide line cannot follow an endless path");

    // A path of no length gets the last dot alone.
    const float step = length > 0 ? ItemDistance / length : 2;
    float t = 0;
    // The test looks at the dot just placed, so the last one goes past 1: a step of 0.4 gives 0.4,
    // 0.8 and 1.2.
    for (int dot = 1; t <= 1; ++dot) {
        t = step * static_cast<float>(dot);
        GetAnItem()->SetPos(t);
    }
}

void GuideLine::TurnOff() const {
    VarnExtensions::SetActiveAll(Items, false);
}

Vec2 GuideLine::GetPos(float t) const {
    return _reparamaterizedPath.Points.empty() ? Vec2() : _reparamaterizedPath.GetPos(t);
}

Ref<GuidLineItem> GuideLine::GetAnItem() {
    const auto hidden =
        std::ranges::find_if(Items, [](const Ref<GuidLineItem>& item) { return !item->Object().IsActive(); });
    const Ref<GuidLineItem> item =
        hidden != Items.end() ? *hidden : Items.emplace_back(Instantiate(ItemPrefab, ItemsParent));
    item->SetActive(true);
    item->Interval = 0;
    item->SetGuidLine(this);
    return item;
}

}  // namespace quoits

/*
 * Writes sorting orders and layers onto sprite renderers from the data held by two components.
 * SortingOrder adds offsets to a base taken from an enum, while RendererOrderer chooses between
 * two stored pairs of layer and order for each entry. Both act only when called.
 */
#include "ui/render_order.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"

namespace quoits {
namespace {

void SetOrder(const std::vector<Ref<SpriteRenderer>>& renderers, int order) {
    for (const Ref<SpriteRenderer>& renderer : renderers) renderer->sortingOrder = order;
}

// Apply is overloaded, so the pointer's type selects the one without parameters for the
// registration below.
constexpr void (SortingOrder::*kApplyOwn)() const = &SortingOrder::Apply;

}  // namespace

QUOITS_TYPE(OtherSortingLayerData, void, Offset, TargetRenderers);
QUOITS_TYPE(SortingLayerData, void, SortingEnum, Offset, TargetRenderers, Others);
QUOITS_TYPE(SortingOrder, Component, SortingLayerData, Others)
    .Operation<kApplyOwn>("Apply")
    .Operation<&SortingOrder::ApplyOther>("ApplyOther")
    .Operation<&SortingOrder::Apply0>("Apply0");
QUOITS_TYPE(OrdererData, void, Order, Layer, OnOrder, OnLayer, Renderers);
QUOITS_TYPE(RendererOrderer, Component, Data).Operation<&RendererOrderer::Apply>("Apply");

void SortingOrder::Apply(const quoits::SortingLayerData& data) const {
    // The enumerator's number is the base. If it were 100, an Offset of 5 would put the canvas and
    // the target renderers at 105, and an entry of Others with Offset 2 would get 102.
    const int base = static_cast<int>(data.SortingEnum);
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->sortingOrder = base + data.Offset;
    SetOrder(data.TargetRenderers, base + data.Offset);
    for (const OtherSortingLayerData& other : data.Others)
        SetOrder(other.TargetRenderers, base + other.Offset);
}

void SortingOrder::ApplyOther(int index) const {
    // Apply0 comes through here with 0, so it needs at least one entry in Others.
    Apply(At(Others, index));
}

void RendererOrderer::Apply(bool isOn) const {
    for (const OrdererData& entry : Data) {
        for (const Ref<SpriteRenderer>& renderer : entry.Renderers) {
            renderer->sortingLayer = isOn ? entry.OnLayer : entry.Layer;
            renderer->sortingOrder = isOn ? entry.OnOrder : entry.Order;
        }
    }
}

}  // namespace quoits

#pragma once

#include <vector>

#include "data/game_settings.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace quoits {

class SpriteRenderer;

struct OtherSortingLayerData {
    int Offset = 0;
    std::vector<Ref<SpriteRenderer>> TargetRenderers;
};

struct SortingLayerData {
    SortOrderEnum SortingEnum = SortOrderEnum::World2DDice0;
    int Offset = 0;
    std::vector<Ref<SpriteRenderer>> TargetRenderers;
    /// Their offsets count from `SortingEnum` too, not from `Offset`.
    std::vector<OtherSortingLayerData> Others;
};

/// When asked, gives a set of sorting orders to renderers, and to the canvas of its object if it has one.
class SortingOrder : public Component {
public:
    quoits::SortingLayerData SortingLayerData;
    std::vector<quoits::SortingLayerData> Others;

    void Apply() const { Apply(SortingLayerData); }
    void Apply(const quoits::SortingLayerData& data) const;
    void ApplyOther(int index) const;
    void Apply0() const { ApplyOther(0); }
};

struct OrdererData {
    int Order = 0;
    SortingLayer Layer = SortingLayer::Default;
    int OnOrder = 0;
    SortingLayer OnLayer = SortingLayer::Default;
    std::vector<Ref<SpriteRenderer>> Renderers;
};

/// Switches renderers between two places in the drawing order.
class RendererOrderer : public Component {
public:
    std::vector<OrdererData> Data;

    void Apply(bool isOn) const;
};

}  // namespace quoits

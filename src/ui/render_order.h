#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace quoits {

class SpriteRenderer;

/// The sorting orders from which offsets are counted.
enum class SortOrderEnum {
    UiBgM40 = -40,
    World2DBgM20 = -20,
    World2DDice0 = 0,
    World2DHole20 = 20,
    World2DSpecialDice40 = 40,
    World2DDumpingDice100 = 100,
    World2DDraggingDice120 = 120,
    World2DPopup140 = 140,
    World2DPopupOverItem160 = 160,
    UiPopup180 = 180,
};
BOOST_DESCRIBE_ENUM(SortOrderEnum, UiBgM40, World2DBgM20, World2DDice0, World2DHole20, World2DSpecialDice40,
                    World2DDumpingDice100, World2DDraggingDice120, World2DPopup140, World2DPopupOverItem160,
                    UiPopup180)

struct LayerSortingOrder {
    SortOrderEnum Enum = SortOrderEnum::World2DDice0;
    int order = 0;
};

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

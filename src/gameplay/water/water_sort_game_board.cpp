#include "gameplay/water/water_sort_game_board.h"

#include <algorithm>

#include "engine/reflect/describe.h"
#include "foundation/picking.h"
#include "gameplay/camera_setup.h"

namespace quoits {

QUOITS_TYPE(WaterSortGameBoard, SortingGameBoard, container, tubeTemplate);

void WaterSortGameBoard::Register() {
    SortingGameBoard::Register();
    _tubePool.emplace(tubeTemplate, container, container);
    Own(cameraSetup->OnRearranged().Subscribe([this] {
        PlaceOnSlots(Towers());
        if (_current) _current->TweenUp();
    }));
}

bool WaterSortGameBoard::CanShowColor(int color) const {
    return color > 0 && HasIndex(tubeTemplate->waterColors, color);
}

void WaterSortGameBoard::Clear() {
    CheckRegister();
    _current = nullptr;
    _tubePool->ReturnAll();
}

void WaterSortGameBoard::InitData(const Level& state) {
    Clear();
    for (std::vector<int>& layers : ArrangeSlots(state)) _tubePool->Rent()->SetupWater(std::move(layers));
    PlaceOnSlots(Towers());
}

bool WaterSortGameBoard::AnyBusy() const {
    return std::ranges::any_of(Towers(), [](const Ref<TubeView>& tube) { return tube->isBusy.Value(); });
}

Subscription WaterSortGameBoard::InputHandle() {
    return EachFrameOfPlay([this] {
        if (!IsPressed()) return;
        if (const Ref<TubeView> tube = VarnExtensions::RayCast<TubeView>(PointerPosition())) OnTap(*tube);
    });
}

void WaterSortGameBoard::OnTap(TubeView& tube) {
    if (tube.isBusy.Value() || tube.IsFullAndSameColor()) return;
    if (const Ref<TubeView> selected = std::exchange(_current, nullptr)) {
        if (selected == &tube || !selected->TryToPour(tube)) selected->TweenBack();
    } else if (tube.ReadyToStartFill()) {
        _current = &tube;
        tube.TweenUp();
    }
}

}  // namespace quoits

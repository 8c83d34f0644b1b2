#include "gameplay/water/water_sort_game_board.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/describe.h"
#include "foundation/picking.h"
#include "gameplay/camera_setup.h"

namespace quoits {

QUOITS_TYPE(WaterSortGameBoard, SortingGameBoard, container, tubeTemplate);

void WaterSortGameBoard::Register() {
    TowerBoard::Register();
    _pool.emplace(tubeTemplate, container, container);
    Own(cameraSetup->OnRearranged().Subscribe([this] {
        PlaceOnSlots(Towers());
        if (_current) _current->TweenUp();
    }));
}

void WaterSortGameBoard::InitData(const Level& state) {
    Clear();
    for (std::vector<int>& values : ArrangeSlots(state)) _pool->Rent()->SetupWater(std::move(values));
    PlaceOnSlots(Towers());
}

/// The tubes' settled layers: those of a pour are theirs only once it has ended.
Level WaterSortGameBoard::GetCurrentState() const {
    return StateOf(Towers(), &TubeView::GetValues, Game().moreTubeAdded);
}

bool WaterSortGameBoard::IsWin() const {
    return !Towers().empty() && std::ranges::all_of(Towers(), [](const Ref<TubeView>& tube) {
        return tube->IsFullAndSameColor() || tube->GetValues().empty();
    });
}

bool WaterSortGameBoard::CanShowColor(int color) const {
    return color > 0 && HasIndex(tubeTemplate->waterColors, color);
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

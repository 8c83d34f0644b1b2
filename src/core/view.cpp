#include "core/view.h"

#include <utility>

#include "core/kernel.h"
#include "core/scene_loader.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(CoreView, Component);
QUOITS_TYPE(ResettableView, CoreView);
QUOITS_TYPE(ResettableViewEnum, ResettableView);
QUOITS_TYPE(BaseView, ResettableView);

void CoreView::CheckRegister() {
    // Marked first: a `Register` that switches the object on wakes it, and so comes back here.
    if (!std::exchange(_register, true)) Register();
}

IEventAggregator& CoreView::EventAggregator() {
    return RxKernel::EventAggregator();
}

void CoreView::OnWake() {
    CheckRegister();
    if (*SceneLoader::IsKernelLoaded) {
        OnKernelLoaded();
    } else {
        // Guarded, so that one faulty view does not keep the signal from those after it.
        Own(SceneLoader::SubjectKernelLoaded->First().Subscribe(
            [this] { Guard([this] { OnKernelLoaded(); }); }));
    }
}

ReactivePlayerData& BaseView::PlayerData() {
    return PlayerDataController::PlayerData();
}

ReactivePlayerDailyData& BaseView::PlayerDailyData() {
    return PlayerDataController::PlayerDailyData();
}

ReactiveSessionData& BaseView::SessionData() {
    return PlayerDataController::SessionData();
}

ReactiveWaveSessionData& BaseView::WaveSessionData() {
    return PlayerDataController::WaveSessionData();
}

const MyGameSettings& BaseView::MyGameSettings() {
    return DatabaseLoader::MyGameSettings();
}

void BaseView::OnKernelLoaded() {
    ResettableView::OnKernelLoaded();
    KernelLoadedRegister();
}

}  // namespace quoits

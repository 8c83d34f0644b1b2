#include "playtest/game_state.h"

#include "core/kernel.h"
#include "data/player_data.h"
#include "data/player_data_controller.h"
#include "engine/base/type_name.h"
#include "engine/ports/ad_network.h"
#include "ui/dialog_controller.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

template <class T>
std::optional<std::string> ClassOf(const Ref<T>& view) {
    if (!view) return std::nullopt;
    return TypeName(typeid(*view));
}

void ReadKernel(const GameKernel& kernel, GameState& state) {
    state.undos = kernel.nUndo.Value();
    state.hints = kernel.nHint.Value();
    state.hintMode = kernel.hintEnable.Value();
    state.paused = kernel.pause.Value();
}

void ReadShell(const ScreenRoot& shell, GameState& state) {
    state.level = PlayerDataController::PlayerData().CurrentLevel.Value();
    state.screen = ClassOf(shell.Current());
    state.popup = ClassOf(shell.GetCurrentPopup());
    for (const Ref<DialogView>& dialog : shell.dialogController->AllPopups()) {
        if (dialog && dialog->Object().IsActiveInHierarchy()) state.dialog = ClassOf(dialog);
    }
}

}  // namespace

GameState ReadGameState() {
    GameState state;
    if (RxKernel::Instance) ReadKernel(*RxKernel::Instance->gameKernel, state);
    if (ScreenRoot::Instance) ReadShell(*ScreenRoot::Instance, state);
    if (const auto ad = Use<AdNetwork>().Showing()) state.ad = ad == AdFormat::Rewarded ? "rewarded" : "interstitial";
    return state;
}

}  // namespace quoits

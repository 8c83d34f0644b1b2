/*
 * Copies what playtest reports out of the running game into a fresh GameState at each call. The
 * kernel, the screens and the board are each read only if their instance exists, and what is
 * absent keeps its default. The board may be of either of two classes, and the ReadBoard template
 * serves both because they offer the same members.
 */
#include "playtest/game_state.h"

#include "core/kernel.h"
#include "data/player_data.h"
#include "data/player_data_controller.h"
#include "engine/base/type_name.h"
#include "engine/ports/ad_network.h"
#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "gameplay/game_root.h"
#include "gameplay/ring_sort_board.h"
#include "gameplay/water/water_sort_game_board.h"
#include "ui/dialog_controller.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

template <class T>
std::optional<std::string> ClassOf(const Ref<T>& view) {
    if (!view) return std::nullopt;
    // The view is dereferenced so that typeid names the object's own class and not the declared T.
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
        // The loop does not stop at the first match, so with several active dialogs the last in
        // the list is told.
        if (dialog && dialog->Object().IsActiveInHierarchy()) state.dialog = ClassOf(dialog);
    }
}

Rect ScreenRectOf(const Ref<Collider2D>& collider) {
    // The collider must be a box, since the result of the cast is used at once. Its corners lie
    // half a size either side of the offset: offset 0 and width 2 give -1 to 1.
    const BoxCollider2D& box = *collider.As<BoxCollider2D>();
    const Rect local{box.offset - box.size / 2.0F, box.offset + box.size / 2.0F};
    return (Camera::MainView() * box.GetTransform().Place().toWorld).Bounds(local);
}

template <class Board>
void ReadBoard(const Board& board, GameState& state) {
    for (const auto& tower : board.Towers()) {
        // The tower is not yet in the list, so the list's size is its index: 2 for the third. With
        // none selected, the field stays empty.
        if (tower == board.Selected()) state.selected = SizeOf(state.towers);
        state.towers.push_back(tower->GetValues());
        // Values and rectangles are added in step, so one index serves both lists.
        state.towerRects.push_back(ScreenRectOf(tower->hitCollider2D));
    }
    state.busy = board.AnyBusy();
    // Game() is asked only once there is game data; until then the towers and the busy flag are
    // all that is told.
    if (!board.CurrentGameData) return;
    state.spare = board.Game().moreTubeAdded;
    state.won = board.Game().won;
}

}  // namespace

GameState ReadGameState() {
    GameState state;
    if (RxKernel::Instance) ReadKernel(*RxKernel::Instance->gameKernel, state);
    if (ScreenRoot::Instance) ReadShell(*ScreenRoot::Instance, state);
    if (const auto ad = Use<AdNetwork>().Showing())
        state.ad = ad == AdFormat::Rewarded ? "rewarded" : "interstitial";
    if (!GameRoot::Instance) return state;
    if (const auto rings = GameRoot::Instance->board.As<RingSortBoard>()) ReadBoard(*rings, state);
    if (const auto water = GameRoot::Instance->board.As<WaterSortGameBoard>()) ReadBoard(*water, state);
    return state;
}

}  // namespace quoits

/*
 * Shows the campaign's levels as a recycled list of blocks and marks the one to play next. A block
 * that scrolls in numbers its cells, and each cell then reads its state from the player's
 * progress. LevelRoot refreshes the visible cells, gives the current one its own status and puts
 * the marker on it after a delay. Cells must be updated before one is marked, since an update
 * writes locked or unlocked over the current status.
 */
#include "gameplay/campaign/level_selection.h"

#include "core/audio_manager.h"
#include "core/messages.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/timing.h"

namespace quoits {
namespace {

constexpr int kLevelsPerBlock = 20;
constexpr float kMarkerDelay = 1;

const LevelProgress& Progress() {
    return PlayerDataController::PlayerData().LevelProgress;
}

}  // namespace

QUOITS_TYPE(LevelView, BasePoolItem, Button, LevelTexts, Previous, Level, IsUnlocked, Passed, nStars, Status);
QUOITS_TYPE(LevelBlock, RxScrollItem, Views, Title);
QUOITS_TYPE(LevelRoot, BaseBindingAction, Indicate, RxScrollRect)
    .Operation<&LevelRoot::UpdateData>("UpdateData")
    .Operation<&LevelRoot::IndicateLevel>("IndicateLevel");

void LevelView::UpdateData() {
    const int level = Level.Value();
    IsUnlocked.Set(Progress().IsUnlocked(level));
    nStars.Set(Progress().GetStar(level));
    Passed.Set(Progress().IsPassed(level));
    Status.Set(IsUnlocked.Value() ? kUnlocked : kLocked);
}

void LevelView::Register() {
    BasePoolItem::Register();
    Own(Level.Subscribe([this](int level) {
        for (const Ref<Label>& label : LevelTexts) label->SetText(std::to_string(level + 1));
    }));
    Own(Button->OnClick().Subscribe([this] { Select(); }));
}

// A tap on a locked cell is dropped here, without an event or a click sound.
void LevelView::Select() const {
    if (!IsUnlocked.Value()) return;
    CoreView::Publish(LevelSelectEvent{.LevelId = Level.Value()});
    RxAudioManager::AudioClickButton();
}

void LevelBlock::OnSpawn(int index) {
    RxScrollItem::OnSpawn(index);
    const int count = Parent->ChildCount;
    // Titles count from 1 while levels count from 0: with 20 cells in a block, index 2 reads LEVEL
    // 41 - 60 and its first cell holds level 40.
    Title->SetText(fmt::format("LEVEL {0} - {1}", index * count + 1, (index + 1) * count));
    for (int i = 0; i < SizeOf(Views); ++i) {
        Views[i]->Level.Set(index * kLevelsPerBlock + i);
        // The level has to be set first, because the update looks up progress by it.
        Views[i]->UpdateData();
    }
}

void LevelRoot::UpdateData() {
    CheckRegister();
    Indicate->SetActive(false);
    for (const Ref<LevelView>& cell : Cells()) cell->UpdateData();
    MarkCurrentCell();
    Own(VarnExtensions::Timer(kMarkerDelay, [this] { ShowMarker(); }));
}

void LevelRoot::IndicateLevel() const {
    RxScrollRect->IndicateLevel(Progress().LastUnlockedLevel());
    Log::Info("focus level");
}

void LevelRoot::Register() {
    BaseBindingAction::Register();
    const int perBlock = RxScrollRect->ChildCount;
    // Full blocks are counted: 100 levels at 20 a block give 5. A block size of 0 gives an empty
    // list instead of a division by zero.
    RxScrollRect->InitItems(perBlock != 0 ? LevelLoader::TotalLevel / perBlock : 0);
}

void LevelRoot::OnKernelLoaded() {
    BaseBindingAction::OnKernelLoaded();
    UpdateData();
    IndicateLevel();
    // As the last sibling the marker is drawn over the blocks beside it.
    Indicate->SetAsLastSibling();
}

std::vector<Ref<LevelView>> LevelRoot::Cells() const {
    std::vector<Ref<LevelView>> cells;
    for (const Ref<RxScrollItem>& item : RxScrollRect->ActiveItems()) {
        // Cells of an inactive block are left out, so the marker cannot land on one of them.
        if (!item->Object().IsActive()) continue;
        std::ranges::copy(item->RequireComponent<LevelBlock>().Views, std::back_inserter(cells));
    }
    return cells;
}

Ref<LevelView> LevelRoot::MarkCurrentCell() const {
    for (const Ref<LevelView>& cell : Cells()) {
        if (cell->Level.Value() != Progress().LastUnlockedLevel()) continue;
        cell->Status.Set(LevelView::kCurrent);
        return cell;
    }
    return {};
}

void LevelRoot::ShowMarker() const {
    // The cell is looked for anew: the list may have scrolled and given the views other levels.
    const Ref<LevelView> cell = MarkCurrentCell();
    // With the current level scrolled out of sight, the marker stays hidden.
    if (!cell) return;
    Indicate->SetPosition(cell->GetTransform().Position());
    Indicate->SetAsLastSibling();
    Indicate->SetActive(true);
}

}  // namespace quoits

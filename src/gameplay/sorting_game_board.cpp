#include "gameplay/sorting_game_board.h"

#include <algorithm>
#include <iterator>

#include "core/kernel.h"
#include "engine/ports/input.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "engine/render/camera.h"
#include "engine/rx/streams.h"
#include "engine/widgets/widgets.h"
#include "gameplay/camera_setup.h"
#include "gameplay/game_root.h"
#include "puzzle/board.h"
#include "ui/popup_message.h"
#include "ui/screen_root.h"

namespace quoits {

QUOITS_TYPE(SortingGameBoard, BaseView, inputCamera, cameraSetup);

namespace {

auto& Required(auto& game) {
    if (!game) throw Error("no game is in play");
    return *game;
}

/// Every ring on the board, in order of colour.
std::vector<int> AllRings(const Level& state) {
    std::vector<int> rings;
    for (const ArrayInt& tower : state.inputs) std::ranges::copy(RingsOf(tower), std::back_inserter(rings));
    std::ranges::sort(rings);
    return rings;
}

/// As on every board that the game deals: four rings of each colour, for one tower each.
bool EachColorHasATowerful(const std::vector<int>& rings) {
    return std::ranges::all_of(rings,
                               [&](int color) { return std::ranges::count(rings, color) == kTowerHeight; });
}

/// Whether the start can be won with the towers it has been given.
bool StartCanBeWon(const GameData& game) {
    Level start = game.startState;
    if (!game.moreTubeAdded && !start.inputs.empty()) start.inputs.pop_back();
    return CanBeWon(start);
}

}  // namespace

void SortingGameBoard::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    _inputHandle.Dispose();
    _inputHandle = Own(InputHandle());
}

std::optional<GameData> SortingGameBoard::SavedGame() const {
    const std::string text = StoredSettings::GetString(kSavedGameKey);
    if (text.empty()) return std::nullopt;
    try {
        auto game = FromJson<GameData>(text);
        RequirePlayable(game);
        RequireUndamaged(game);
        KeepWhatTheRuleReaches(game);
        game.nUndo = std::max(game.nUndo, 0);
        game.nHint = std::max(game.nHint, 0);
        return game;
    } catch (const FormatError& error) {
        Log::Error("{} is ignored: {}", kSavedGameKey, error.what());
        return std::nullopt;
    }
}

void SortingGameBoard::SetSavedGame(const std::optional<GameData>& game) {
    StoredSettings::SetString(kSavedGameKey, game ? ToJson(*game) : "");
}

void SortingGameBoard::ClearGameData() {
    CurrentGameData.reset();
    Save();
}

GameData& SortingGameBoard::Game() {
    return Required(CurrentGameData);
}

const GameData& SortingGameBoard::Game() const {
    return Required(CurrentGameData);
}

void SortingGameBoard::AddCurrentState() {
    Game().AddState(GetCurrentState());
    Save();
}

bool SortingGameBoard::CheckWin() {
    if (!IsWin()) return false;
    Game().won = true;
    Save();
    return true;
}

void SortingGameBoard::RequirePlayable(const Level& state) const {
    const int towers = SizeOf(state.inputs);
    if (towers < 2) throw FormatError("it has no towers");
    if (towers > cameraSetup->Capacity()) {
        throw FormatError("it has {} towers with the spare, and {} fit", towers, cameraSetup->Capacity());
    }
    for (const ArrayInt& tower : state.inputs) {
        const std::vector<int> rings = RingsOf(tower);
        if (SizeOf(rings) > kTowerHeight) throw FormatError("a tower has {} rings", rings.size());
        for (const int color : rings) {
            if (!CanShowColor(color)) throw FormatError("there is no colour {}", color);
        }
    }
}

/// Undo and retry lead back to earlier states, so those count as much as the last.
void SortingGameBoard::RequirePlayable(const GameData& game) const {
    const auto require = [&](const Level& state) {
        RequirePlayable(state);
        if (!game.moreTubeAdded && !RingsOf(state.inputs.back()).empty()) {
            throw FormatError("it has rings on a spare tower that was never granted");
        }
    };
    require(game.startState);
    std::ranges::for_each(game.states, require);
}

/// A retry leads back to the start, so a start that cannot be won would be a dead end. A game that has gained
/// or lost a ring is one; so is a start that has been damaged in other ways. The level's own start is played
/// as it is, as that is what was written.
void SortingGameBoard::RequireUndamaged(const GameData& game) const {
    const std::vector<int> rings = AllRings(game.startState);
    if (!controller->IsStartOfCurrentLevel(game.startState)) {
        if (!EachColorHasATowerful(rings)) throw FormatError("a colour has other than four rings");
        if (!StartCanBeWon(game)) throw FormatError("its start cannot be won");
    }
    for (const Level& state : game.states) {
        if (state.inputs.size() != game.startState.inputs.size() || AllRings(state) != rings) {
            throw FormatError("a move has changed its towers or rings");
        }
    }
}

/// Undo and retry lead back along the history, so each board in it has to follow from the one before by a
/// move. Where one does not, the game goes on from the board before it, with the undos that it has. What was
/// dropped takes with it a win that it may claim, and so does a last board that is not won: a board that is
/// won is found to be so again at the start.
void SortingGameBoard::KeepWhatTheRuleReaches(GameData& game) const {
    const int moves = SizeOf(game.states);
    for (int move = 0; move < moves; ++move) {
        const Level& before = move == 0 ? game.startState : game.states[move - 1];
        const Level& after = game.states[move];
        if (FollowsByOneMove(before, after, game.moreTubeAdded)) continue;

        const int dropped = moves - move;
        Log::Error("{} is kept up to {}: no move leads from {} to {}, and {} of its {} moves {} dropped",
                   kSavedGameKey, move == 0 ? "its start" : fmt::format("move {}", move),
                   ToJson(LaidOut(before, game.moreTubeAdded)), ToJson(LaidOut(after, game.moreTubeAdded)),
                   dropped, moves, dropped == 1 ? "is" : "are");
        game.states.resize(move);
        game.won = false;
        return;
    }
    const Level& last = moves == 0 ? game.startState : game.states.back();
    if (game.won && !puzzle::Board(LaidOut(last, game.moreTubeAdded)).IsWon()) {
        Log::Error("{} claims a win that its last board {} does not hold: the level goes on", kSavedGameKey,
                   ToJson(LaidOut(last, game.moreTubeAdded)));
        game.won = false;
    }
}

puzzle::Towers SortingGameBoard::LaidOut(const Level& state, bool spareGranted) {
    const int count = SizeOf(state.inputs) - (spareGranted ? 0 : 1);
    puzzle::Towers towers;
    towers.reserve(state.inputs.size());
    for (int i = 0; i < count; ++i) towers.push_back(RingsOf(At(state.inputs, i)));
    return towers;
}

puzzle::Towers SortingGameBoard::ArrangeSlots(const Level& state) const {
    puzzle::Towers towers = LaidOut(state, Game().moreTubeAdded);
    cameraSetup->Setup(SizeOf(towers));
    return towers;
}

Level SortingGameBoard::StateOf(const puzzle::BoardInPlay& play) {
    Level state;
    for (const puzzle::Tower tower : play.OnBoard().AllTowers()) state.inputs.emplace_back(tower.Rings());
    if (!play.SpareGranted()) state.inputs.push_back(EmptyTower());
    return state;
}

Transform& SortingGameBoard::Slot(int index) const {
    return *At(cameraSetup->items, index);
}

bool SortingGameBoard::UndoUnless(bool isBusy) {
    if (isBusy) {
        ScreenRoot::Instance->popupMessage->ShowMessage("waiting for tubes finished");
        return false;
    }
    GameData& game = Game();
    if (game.nUndo <= 0 || !game.TakeOutLastState()) return false;
    --game.nUndo;
    Save();
    InitData(game.GetLastState());
    controller->UpdateHintAndUndo();
    return true;
}

Subscription SortingGameBoard::EachFrameOfPlay(Action step) {
    return Streams::EveryFrame()
        .Where([] { return !GameRoot::Kernel().pause.Value(); })
        .Subscribe(std::move(step));
}

Subscription SortingGameBoard::EachInputOfPlay(Action step) {
    return Streams::WhileInput()
        .Where([] { return !GameRoot::Kernel().pause.Value(); })
        .Subscribe(std::move(step));
}

Vec2 SortingGameBoard::PointerPosition() const {
    return inputCamera->ScreenToWorldPoint(Use<Input>().PointerPosition());
}

bool SortingGameBoard::IsPressed() {
    return Use<Input>().WasPressed() && !ScreenRoot::Instance->IsAnyPopupOrDialogShow() &&
           !Widgets::IsPointerOverInterface();
}

}  // namespace quoits

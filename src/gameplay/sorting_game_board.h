#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/pools.h"
#include "core/view.h"
#include "gameplay/game_data.h"
#include "puzzle/board_in_play.h"

namespace quoits {

class Camera;
class CameraSetup;
class GameRoot;

/// What the controller of play needs of a board. It holds the game in play, and keeps that in the stored
/// settings.
class SortingGameBoard : public BaseView {
public:
    static constexpr std::string_view kSavedGameKey = "SavedGame";

    /// None between levels.
    std::optional<GameData> CurrentGameData;
    Ref<Camera> inputCamera;
    Ref<CameraSetup> cameraSetup;
    /// The controller of play, which hands itself over as it registers.
    Ref<GameRoot> controller;

    /// The stored game. It is checked whole: one that is damaged, or that this board cannot play, is logged,
    /// and reads as none.
    std::optional<GameData> SavedGame() const;
    static void SetSavedGame(const std::optional<GameData>& game);
    void Save() const { SetSavedGame(CurrentGameData); }
    /// Drops the game in play and the stored one.
    void ClearGameData();
    /// The game in play; raises an error without one.
    GameData& Game();
    const GameData& Game() const;

    /// Adds the board as it stands to the history, and stores the game.
    void AddCurrentState();
    /// If the board is solved, marks the game won and stores it.
    bool CheckWin();

    /// Raises `FormatError` unless the board can lay `state` out, with its spare tower.
    void RequirePlayable(const Level& state) const;

    /// Takes every tower away, and ends whatever they were doing.
    virtual void Clear() = 0;
    /// Lays the board out afresh; the spare tower only if the game in play has been granted it.
    virtual void InitData(const Level& state) = 0;
    /// Starts to take taps, until the handle is disposed.
    virtual Subscription InputHandle() = 0;
    virtual Level GetCurrentState() const = 0;
    /// Whether it took a move back.
    virtual bool Undo() = 0;
    /// True as soon as the last move has been made, although its rings may still be on their way.
    virtual bool IsWin() const = 0;
    virtual void TriggerWinFx() = 0;
    virtual void StartGameEffect() = 0;

protected:
    void OnKernelLoaded() override;

    virtual bool CanShowColor(int color) const = 0;
    /// Whether the board could go from `before` to `after` by one move of its rule, each laid out with the
    /// spare tower once it has been granted.
    virtual bool FollowsByOneMove(const Level& before, const Level& after, bool spareGranted) const = 0;

    /// The rings that belong on each tower of a board of `state`, bottom first, with the spare tower once it
    /// has been granted.
    static puzzle::Towers LaidOut(const Level& state, bool spareGranted);
    /// Sets the slots up for `state`, and gives the rings that belong on each.
    puzzle::Towers ArrangeSlots(const Level& state) const;
    /// The state of a board that shows this game, the spare among its towers once it has been granted.
    static Level StateOf(const puzzle::BoardInPlay& play);
    template <class Tower>
    void PlaceOnSlots(const std::vector<Ref<Tower>>& towers) const {
        for (int index = 0; const Ref<Tower>& tower : towers) tower->SetParent(Slot(index++));
    }
    /// All of `Undo` but for the test of whether anything is moving, whose answer is `isBusy`.
    bool UndoUnless(bool isBusy);
    /// Calls `step` in each frame in which play is not paused.
    Subscription EachFrameOfPlay(Action step);
    /// The same, only in frames that take in input or while a button is held: for what only answers it.
    Subscription EachInputOfPlay(Action step);
    /// Where in the world the pointer is.
    Vec2 PointerPosition() const;
    /// Whether a press of this frame is meant for the board: no button, popup or dialog is in its way.
    static bool IsPressed();

private:
    void RequirePlayable(const GameData& game) const;
    Transform& Slot(int index) const;
    void RequireUndamaged(const GameData& game) const;
    void KeepWhatTheRuleReaches(GameData& game) const;

    Subscription _inputHandle;
};

/// A board of towers of one kind, rented from a pool and stood on the slots of the layout. A tower has
/// `AnyBusy`.
template <class Tower>
class TowerBoard : public SortingGameBoard {
public:
    /// In board order. Good until the board is laid out again.
    const std::vector<Ref<Tower>>& Towers() const { return _pool.value().ActiveItems; }
    /// Unset when nothing is held up.
    Ref<Tower> Selected() const { return _current; }
    bool AnyBusy() const { return std::ranges::any_of(Towers(), &Tower::AnyBusy); }

    void Clear() override {
        CheckRegister();
        _current = nullptr;
        _pool->ReturnAll();
    }
    bool Undo() override { return UndoUnless(AnyBusy()); }

protected:
    /// Set up by the board's `Register`.
    std::optional<ViewPool<Tower>> _pool;
    Ref<Tower> _current;
};

}  // namespace quoits

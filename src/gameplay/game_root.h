#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/base_game_root.h"
#include "engine/ports/assets.h"
#include "gameplay/level.h"
#include "gameplay/time_setting.h"

namespace quoits {

class BaseToggleBindingAction;
class GameKernel;
class PlayScreen;
class PoolManager;
class SortingGameBoard;

/// The controller of play: it starts and resumes levels, applies actions and boosters, and decides the win.
///
/// Every action is stored as it is made, so a kill at any instant costs the player that one action at most.
/// The move that solves the board is final: from then on nothing but a change of level is accepted.
class GameRoot final : public BaseGameRoot {
public:
    static inline Ref<GameRoot> Instance;

    /// The index of the level that gives its spare tower away.
    static constexpr int kFreeSpareLevel = 9;

    Ref<SortingGameBoard> board;
    /// The JSON of the level list.
    TextAsset levelText;
    Ref<PoolManager> poolManager;
    TimeSetting timeSetting;
    /// Whether the remote values may replace levels.
    bool useRemoteConfig = true;
    /// The cap on the frame rate.
    int fps = 50;
    /// They follow hint mode.
    std::vector<Ref<BaseToggleBindingAction>> hintBindings;
    /// The index that `startLevelInstant` goes to.
    int level = 0;

    static GameKernel& Kernel();
    /// The index of the player's level, from 0. It goes on counting past the end of the list.
    static int CurrentLevel();

    bool AdsConditionValid(CustomAdsCondition condition) const override;
    void OnGameActionEventHandler(GameActionEvent action) override;
    /// A booster that comes when no game could use it is kept for the next.
    void OnProductActionHandler(ProductAction action, int index, int amount) override;

    /// Reads the replacement levels anew. They count from the next level that is built.
    void LoadRemoteConfig();
    /// The replacement for that index if there is one that the board can play, else the list's level.
    SerializedLevel GetLevel(int i) const;
    /// Never past the end of the list, where levels are drawn by chance.
    bool IsStartOfCurrentLevel(const Level& state) const;

    /// Lays out the game in play; without one, the stored game; without that, the player's level.
    void StartCurrentOrCreateNewGame();
    /// Drops the game in play, and starts the player's level once the current popup has gone.
    void StartNewGame();
    /// Empties the board. The game stays in play, for the next start to lay out again.
    void Clear();
    void Retry();
    void Undo();
    void OnPauseGameEvent();
    void OnResumeGameEvent();

    /// True once in a level: when it first finds the board solved. It settles the win there: the game is
    /// marked won and stored, the win reported, and the celebration set off. Landings and starts ask it.
    bool CheckWin();
    /// Whether a game is in play that can still be changed. It only asks.
    bool IsUndecided() const;
    /// Uses one hint up, whatever `i` is. It is stored with the move that follows.
    void RemoveHint(int i);
    /// Shows the game's counts in the kernel.
    void UpdateHintAndUndo() const;

    // Editing aids.
    /// Plays that level without changing the player's.
    void StartLevel(const SerializedLevel& serializedLevel);
    void startLevelInstant();
    /// Logs the shape of every level of the list.
    void DebugLevel();

private:
    void Register() override;
    void KernelLoadedRegister() override;
    void OnKernelLoaded() override;
    void OnFocus(bool hasFocus) override;

    // The steps of a start.
    void ClearTheScreen();
    void StartPlay();
    void LoadGame();
    void LayOutTheGame();
    void ShowTheGame();
    void CarryOnFromTheLastRun();

    void ChangeLevel(int index);
    void StartAfterPopup();
    void NextGame();
    void PreviousGame();
    void ToggleHint();

    bool IsPlayable(const SerializedLevel& replacement) const;
    bool HasGame() const;
    bool IsWon() const;
    /// The win's sound, fireworks and popup.
    void Celebrate();
    void ApplyBooster(ProductAction action, int amount);
    void ApplyHeldBoosters();
    void HelpAfterManyRetries();

    LevelCollection _levelCollection;
    LevelCollection _replaceLevel;
    /// By the index and the cells of a replacement.
    mutable std::map<std::pair<int, std::vector<int>>, bool> _playableReplacements;
    /// Adds energy while a level is being played.
    Subscription _timeCount;
    Subscription _winPopupDelay;
    /// The real time at which the level was loaded, or a retry was last counted.
    double _lastTimeShow = 0;
};

/// Short ways to the things that a game scene has one of.
namespace StaticGameConfigs {

inline constexpr int LevelNoDifferent = 1;

Ref<quoits::GameRoot> GameRoot();
Ref<quoits::PoolManager> PoolManager();
Ref<quoits::PlayScreen> PlayScreen();

}  // namespace StaticGameConfigs

}  // namespace quoits

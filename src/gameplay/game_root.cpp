/*
 * Runs the life of a level, from loading and laying it out to winning, retrying and moving on.
 * StartCurrentOrCreateNewGame brings a level onto the screen: it clears what is left over, loads a
 * game only if the board holds none, lays it out, and then settles the wins, boosters and help
 * that were waiting. Clearing the board's game data therefore makes the next start load one.
 * Player actions come in through OnGameActionEventHandler and are held back by HasGame, IsWon and
 * IsUndecided, while the kernel carries the pause, hint and undo values.
 */
#include "gameplay/game_root.h"

#include <algorithm>

#include "core/kernel.h"
#include "core/messages.h"
#include "core/pool_manager.h"
#include "data/player_data.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "foundation/timing.h"
#include "gameplay/held_boosters.h"
#include "gameplay/level_change.h"
#include "gameplay/level_reports.h"
#include "gameplay/sorting_game_board.h"
#include "services/ads_manager.h"
#include "services/remote_config.h"
#include "ui/bindings/binding_action.h"
#include "ui/popups.h"
#include "ui/saving_warning.h"
#include "ui/screen_root.h"

namespace quoits {

QUOITS_TYPE(GameRoot, BaseGameRoot, board, levelText, poolManager, timeSetting, useRemoteConfig, fps,
            hintBindings, level)
    .Operation<&GameRoot::StartCurrentOrCreateNewGame>("StartCurrentOrCreateNewGame")
    .Operation<&GameRoot::startLevelInstant>("startLevelInstant")
    .Operation<&GameRoot::DebugLevel>("DebugLevel");

namespace {

constexpr float kWinPopupDelay = 1.35F;
/// A retry that comes sooner than this is no sign of being stuck.
constexpr double kSecondsOfARealTry = 60;
constexpr double kEnergyInterval = 5;
constexpr int kEnergyPerTick = 5;

std::int64_t RemoteNumber(RemoteConfigKey key) {
    return RemoteConfigController::GetValue(key).LongValue();
}

void AddToCount(int& count, int amount) {
    // The sum is made as a double because an int sum could overflow. A negative amount stops at
    // zero: 2 with -5 gives 0.
    count = std::max(TruncateToInt(static_cast<double>(count) + amount), 0);
}

template <class Popup>
void Show() {
    ScreenRoot::Instance->ShowPopup<Popup>(0, false);
}

// The level must match exactly, so a player who is already past it is not asked.
bool AsksForRatingAt(int index) {
    return RemoteConfigController::GetValue(RemoteConfigKey::game_play_popup_rate_value).BooleanValue() &&
           index == RemoteNumber(RemoteConfigKey::game_play_level_pass_to_rate_value);
}

}  // namespace

GameKernel& GameRoot::Kernel() {
    return *RxKernel::Instance->gameKernel;
}

int GameRoot::CurrentLevel() {
    return LevelChange::CurrentLevel();
}

void GameRoot::Register() {
    BaseGameRoot::Register();
    Instance = this;
    board->controller = this;
    _levelCollection = FromJson<LevelCollection>(levelText.Text());
    Own(SubjectController::OnClearScreen->Subscribe([this] { Clear(); }));
    // A fetch may end after play has begun. It swaps only the replacements, which count from the
    // next call of GetLevel.
    Own(SubjectController::OnRemoteConfigFetched->Subscribe([this] { LoadRemoteConfig(); }));
    Own(OnEvent<PlayerDataChangedEvent>().Subscribe(&SavingWarning::Check));
}

void GameRoot::KernelLoadedRegister() {
    BaseGameRoot::KernelLoadedRegister();
    Own(Kernel().hintEnable.Subscribe([this](bool on) { VarnExtensions::OnChangedAll(hintBindings, on); }));
}

void GameRoot::OnKernelLoaded() {
    BaseGameRoot::OnKernelLoaded();
    Time::SetFrameRateCap(fps);
    // Has to come before the start, which may already ask for a replaced level.
    LoadRemoteConfig();
    StartCurrentOrCreateNewGame();
}

void GameRoot::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    Log::Info("AdsShowed:{}", *AdsManager::AdsShowed);
    // A set AdsShowed holds the interstitial back for this return of focus and is then cleared, so
    // the next return can show one. A shown banner holds it back too, but is not cleared here.
    if (!*AdsManager::AdsShowed && !*AdsManager::BannerShowed && AdsManager::Instance) {
        AdsManager::Instance->ShowInterstitial("on_focus", false);
    }
    *AdsManager::AdsShowed = false;
}

void GameRoot::LoadRemoteConfig() {
    Log::Info("load remote config");
    if (!useRemoteConfig) return;
    const std::string text = RemoteConfigController::GetValue(RemoteConfigKey::replace_level).StringValue();
    try {
        // Empty text removes all replacements. Text that cannot be parsed throws before the
        // assignment, so the earlier ones stay in force.
        _replaceLevel = text.empty() ? LevelCollection() : FromJson<LevelCollection>(text);
        Log::Info("{} replacement levels, json: {}", _replaceLevel.levels.size(), text);
    } catch (const FormatError&) {
        Log::Error("error on de serial: {}", text);
    }
}

SerializedLevel GameRoot::GetLevel(int i) const {
    // Replacements are found by their id, built-in levels by their position in the list. A
    // replacement that is refused falls back to the built-in level.
    const auto replacement = std::ranges::find(_replaceLevel.levels, i, &SerializedLevel::id);
    if (replacement != _replaceLevel.levels.end() && IsPlayable(*replacement)) return *replacement;
    return At(_levelCollection.levels, i);
}

/// It is asked at every start and every reading of the stored game, and the answer never changes: so each
/// replacement is proved, and a refused one logged, once in a run.
bool GameRoot::IsPlayable(const SerializedLevel& replacement) const {
    // The entry starts as false, so a check that throws leaves the refusal on record. The data is
    // part of the key: a replacement fetched later with the same id but other data is proved anew.
    const auto [known, isNew] = _playableReplacements.try_emplace({replacement.id, replacement.data}, false);
    if (!isNew) return known->second;
    try {
        board->RequirePlayable(replacement.ToLevel());
        if (!CanBeWon(replacement.ToLevelNoAddTube())) throw FormatError("it cannot be won");
        known->second = true;
    } catch (const FormatError& error) {
        Log::Error("the replacement for level {} is ignored: {}", replacement.id, error.what());
    }
    return known->second;
}

bool GameRoot::IsStartOfCurrentLevel(const Level& state) const {
    // The index is tested first, because GetLevel may use it on the built-in list.
    return HasIndex(_levelCollection.levels, CurrentLevel()) && GetLevel(CurrentLevel()).ToLevel() == state;
}

// The order matters: Clear disposes the energy timer, so StartPlay must come after it or the new
// timer would be lost. A game that the board still holds is kept, which lets a retry or a level
// from StartLevel go on without a load.
void GameRoot::StartCurrentOrCreateNewGame() {
    ClearTheScreen();
    LevelReports::GameStarted();
    Clear();
    StartPlay();
    if (!HasGame()) LoadGame();
    LayOutTheGame();
    ShowTheGame();
    CarryOnFromTheLastRun();
    LevelReports::LevelStarted(CurrentLevel());
    SavingWarning::Remind();
}

void GameRoot::ClearTheScreen() {
    ScreenRoot::Instance->CloseAllPopupInstantly();
    ServiceManager::AdsManager()->CheckShowBanner();
    Time::SetScale(1);
    Kernel().hintEnable.Set(false);
}

void GameRoot::Clear() {
    DisposableManager::ClearGameDisposables();
    _timeCount.Dispose();
    // Without this, a win popup still waiting for its delay could open over the next level.
    _winPopupDelay.Dispose();
    board->Clear();
}

/// Unpauses, and adds energy while the level is being played.
void GameRoot::StartPlay() {
    Kernel().pause.Set(false);
    // The timer runs on through a pause, but its ticks then add nothing. A minute of unpaused play
    // is twelve ticks and adds 60.
    _timeCount = Own(Streams::Interval(kEnergyInterval).Subscribe([] {
        IntReactiveProperty& energy = PlayerData().Energy;
        if (!Kernel().pause.Value()) energy.Set(energy.Value() + kEnergyPerTick);
    }));
}

void GameRoot::LoadGame() {
    // This runs only when the board has no game, so the count covers retries of one loaded game,
    // and the time of a real try is measured from here.
    PlayerData().Retry = 0;
    _lastTimeShow = Time::Real();
    LevelChange::LoadGame(*board, SizeOf(_levelCollection.levels),
                          [this](int index) { return GetLevel(index); });
}

void GameRoot::LayOutTheGame() {
    board->InitData(board->Game().GetLastState());
    board->StartGameEffect();
}

// The kernel's counts are brought in line with the board first, and Ready is raised last.
void GameRoot::ShowTheGame() {
    UpdateHintAndUndo();
    SubjectController::OnAdsItemKeyDataUpdated->OnNext(AdsItemKey::NotifyAll);
    *Ready = true;
}

/// A board can come solved: the last run may have ended while its winning ring was in the air. Otherwise what
/// the player earned meanwhile comes now, and so does the help for one who keeps retrying.
void GameRoot::CarryOnFromTheLastRun() {
    if (IsWon()) {
        // The win was recorded earlier, so it is celebrated again but not reported a second time.
        Celebrate();
    } else if (!CheckWin()) {
        // Held boosters go first: one of them may grant the spare tower, and then the help has
        // nothing left to give.
        ApplyHeldBoosters();
        HelpAfterManyRetries();
    }
}

void GameRoot::ChangeLevel(int index) {
    LevelChange::ChangeLevel(*board, index);
}

void GameRoot::StartNewGame() {
    board->ClearGameData();
    StartAfterPopup();
}

void GameRoot::StartAfterPopup() {
    const ScreenRoot& shell = *ScreenRoot::Instance;
    if (!shell.GetCurrentPopup()) return StartCurrentOrCreateNewGame();
    // The waiting win popup is dropped before the current one closes, so that it cannot open in
    // between. The start itself waits for the closing.
    _winPopupDelay.Dispose();
    shell.popupManager->CloseCurrentPopup([self = Ref(this)] { self->StartCurrentOrCreateNewGame(); });
}

void GameRoot::OnGameActionEventHandler(GameActionEvent action) {
    switch (action) {
        case GameActionEvent::Pause: return OnPauseGameEvent();
        case GameActionEvent::Resume: return OnResumeGameEvent();
        case GameActionEvent::Retry: return Retry();
        case GameActionEvent::NextGame: return NextGame();
        case GameActionEvent::PreviousGame: return PreviousGame();
        case GameActionEvent::Undo: return Undo();
        case GameActionEvent::Hint: return ToggleHint();
        // Opens the popup without marking the game as won or reporting a win.
        case GameActionEvent::ForceWin: Kernel().pause.Set(true); return Show<WinPopup>();
        case GameActionEvent::SaveGame:
            if (HasGame()) board->AddCurrentState();
            return;
        case GameActionEvent::Quit:
        case GameActionEvent::Surrender:
        case GameActionEvent::Revive: return;
    }
    throw ArgumentOutOfRangeError("action", EnumName(action));
}

void GameRoot::OnPauseGameEvent() {
    if (Kernel().pause.Value()) return;
    Kernel().pause.Set(true);
    Show<PausePopup>();
}

void GameRoot::OnResumeGameEvent() {
    // A won level stays paused, and its popup is the only way on.
    if (!IsWon()) {
        // This also covers a winning move whose rings are still in the air: play goes on, so they
        // can land.
        Kernel().pause.Set(false);
    } else if (ScreenRoot::Instance->GetCurrentPopup().As<WinPopup>()) {
        // Any other popup over a won level is closed below, and the pause stays on.
        return;
    }
    ScreenRoot::Instance->CloseCurrentPopup();
}

void GameRoot::Retry() {
    if (!HasGame()) return StartAfterPopup();
    if (!IsUndecided()) return OnResumeGameEvent();

    // The clock restarts only at a retry that counts. Retries 70, 90 and 140 seconds after loading
    // count, do not count, and count again, as the gaps are 70, 20 and 70.
    if (Time::Real() - _lastTimeShow > kSecondsOfARealTry) {
        ++PlayerData().Retry;
        PlayerData().Save();
        _lastTimeShow = Time::Real();
    }
    board->Game().ClearMoves();
    // Saved before the interstitial, so the cleared board is kept even if the app is closed while
    // it shows.
    board->Save();
    ServiceManager::AdsManager()->ShowInterstitial("retry", true);
    StartAfterPopup();
}

void GameRoot::NextGame() {
    // Without a game the level has just been changed, and a second tap must not skip it.
    if (!HasGame()) return StartAfterPopup();
    ChangeLevel(CurrentLevel() + 1);
    if (AsksForRatingAt(CurrentLevel())) {
        // The level starts before the rating popup is shown, because a start closes all popups at
        // once. This path shows no interstitial.
        StartCurrentOrCreateNewGame();
        Show<RateUsPopup>();
    } else {
        StartNewGame();
        ServiceManager::AdsManager()->ShowInterstitial("next_game", true);
    }
}

void GameRoot::PreviousGame() {
    // As in NextGame, a second tap without a game must not change the level again.
    if (HasGame()) ChangeLevel(CurrentLevel() - 1);
    StartNewGame();
}

void GameRoot::Undo() {
    if (HasGame() && !IsWon() && board->Undo()) Log::Info("Undo-ed");
}

void GameRoot::ToggleHint() {
    GameKernel& kernel = Kernel();
    // Switching off works in any state, since the first test then fails. Switching on needs a hint
    // left and a game that is not won.
    kernel.hintEnable.Set(!kernel.hintEnable.Value() && kernel.nHint.Value() > 0 && HasGame() && !IsWon());
}

void GameRoot::RemoveHint(int /*i*/) {
    // A hint is spent when it is used, not when the mode is switched on. The count is not tested
    // here; ToggleHint lets the mode on only while the kernel shows one left.
    --board->Game().nHint;
    UpdateHintAndUndo();
    Kernel().hintEnable.Set(false);
}

void GameRoot::UpdateHintAndUndo() const {
    if (!HasGame()) return;
    Kernel().nHint.Set(board->Game().nHint);
    Kernel().nUndo.Set(board->Game().nUndo);
}

bool GameRoot::HasGame() const {
    return board->CurrentGameData.has_value();
}

bool GameRoot::IsWon() const {
    return HasGame() && board->Game().won;
}

/// A winning move counts as soon as it is made, although its rings have yet to land: laying the board out
/// again would take the win away. The win itself waits for them.
bool GameRoot::IsUndecided() const {
    return HasGame() && !IsWon() && !board->IsWin();
}

bool GameRoot::CheckWin() {
    // A game already won is turned away before the board is asked, so its win is not reported
    // again.
    if (!HasGame() || IsWon() || !board->CheckWin()) return false;
    LevelReports::LevelWon(CurrentLevel());
    Celebrate();
    return true;
}

void GameRoot::Celebrate() {
    // The pause also stops the energy ticks. The timer is kept in a member so that Clear and
    // StartAfterPopup can cancel the popup.
    Kernel().pause.Set(true);
    board->TriggerWinFx();
    _winPopupDelay = Own(VarnExtensions::Timer(kWinPopupDelay, &Show<WinPopup>));
}

bool GameRoot::AdsConditionValid(CustomAdsCondition condition) const {
    switch (condition) {
        case CustomAdsCondition::None: return true;
        case CustomAdsCondition::MoreTubeAdded:
            // Despite its name, the condition holds while the spare tower has not been granted,
            // and not on the level kFreeSpareLevel.
            return HasGame() && !board->Game().moreTubeAdded && CurrentLevel() != kFreeSpareLevel;
    }
    throw ArgumentOutOfRangeError("condition", EnumName(condition));
}

void GameRoot::OnProductActionHandler(ProductAction action, int index, int amount) {
    Log::Info("OnProductActionHandler:{}", EnumName(action));
    if (!HeldBoosters::IsBooster(action))
        throw ArgumentOutOfRangeError("action", "not found " + EnumName(action));
    if (IsUndecided()) {
        ApplyBooster(action, amount);
    } else {
        // With no game, or one that is decided, the booster waits for a later start, where
        // CarryOnFromTheLastRun applies it.
        HeldBoosters::Add(Product(action, index, amount));
    }
}

// Needs a game on the board. Undos and hints only change counts, but a spare tower changes the
// board, so it is laid out again from its last state. The amount has no bearing on the tower.
void GameRoot::ApplyBooster(ProductAction action, int amount) {
    GameData& game = board->Game();
    if (action == ProductAction::AddUndo) AddToCount(game.nUndo, amount);
    if (action == ProductAction::AddHint) AddToCount(game.nHint, amount);
    if (action == ProductAction::AddMoreTube) game.moreTubeAdded = true;
    board->Save();
    UpdateHintAndUndo();
    if (action != ProductAction::AddMoreTube) return;
    board->InitData(game.GetLastState());
    SubjectController::OnAdsItemKeyDataUpdated->OnNext(AdsItemKey::MoreTube);
}

/// They are dropped only afterwards: a kill in between may grant one twice, but loses none.
void GameRoot::ApplyHeldBoosters() {
    for (const Product& booster : HeldBoosters::All()) ApplyBooster(booster.Action(), booster.amount);
    HeldBoosters::Clear();
}

void GameRoot::HelpAfterManyRetries() {
    // The count must equal the remote value: with 3, help comes at the start after the third retry
    // that counted. The flag keeps later starts at the same count from granting it again.
    if (PlayerData().Retry == RemoteNumber(RemoteConfigKey::game_play_retry_help) &&
        !board->Game().moreTubeAdded) {
        OnProductActionHandler(ProductAction::AddMoreTube, 0, 1);
    }
}

void GameRoot::StartLevel(const SerializedLevel& serializedLevel) {
    board->CurrentGameData.emplace(serializedLevel.ToLevel());
    StartCurrentOrCreateNewGame();
}

void GameRoot::startLevelInstant() {
    ChangeLevel(level);
    StartNewGame();
}

// Parses the level text anew, logs how many empty towers each level has, and ends with the highest
// colour and the largest number of towers.
void GameRoot::DebugLevel() {
    _levelCollection = FromJson<LevelCollection>(levelText.Text());
    int maxColor = 0;
    int maxTubes = 0;
    for (const SerializedLevel& entry : _levelCollection.levels) {
        const std::vector<ArrayInt> towers = entry.ToLevel().inputs;
        Log::Info("{}", std::ranges::count(towers, EmptyTower()));
        maxTubes = std::max(maxTubes, SizeOf(towers));
        for (const int color : entry.data) maxColor = std::max(maxColor, color);
    }
    Log::Info("maxColor{0}-maxTubes{1}", maxColor, maxTubes);
}

Ref<GameRoot> StaticGameConfigs::GameRoot() {
    // The namespace is needed because the bare name means this method here.
    return quoits::GameRoot::Instance;
}

Ref<PoolManager> StaticGameConfigs::PoolManager() {
    return GameRoot()->poolManager;
}

Ref<PlayScreen> StaticGameConfigs::PlayScreen() {
    return ScreenRoot::Instance->playScreen;
}

}  // namespace quoits

/*
 * Takes the game from loading its database to its first screen behind a progress bar.
 * `OnFirstFrame` binds the bar and starts `ProgressIntro` once the animators are in. That routine
 * alternates stretches of the bar with loading the kernel and the menu scene, then opens the play
 * screen or, when stage 1 is finished, the menu screen. On the menu path an interstitial may
 * follow, and the intro scene then stays loaded until no ad is showing. The stretches share
 * `_elapsed`, so each goes on where the one before it stopped.
 */
#include "app/intro_scene_loader.h"

#include <algorithm>
#include <memory>

#include "animation/animator_lists.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "foundation/fps_display.h"
#include "foundation/hierarchy.h"
#include "gameplay/game_root.h"
#include "services/ads_manager.h"
#include "services/analytics_controller.h"
#include "services/remote_config.h"
#include "ui/bindings/binding_action.h"
#include "ui/screen_root.h"

namespace quoits {

QUOITS_TYPE(IntroSceneLoader, SceneLoader, progress, loadingTime, delayAfter, interstitial, onStartActives,
            fillBinding, notWaiting);

namespace {

constexpr double kSecondsBeforeBar = 0.5;
constexpr double kSecondsBeforeReadyAd = 0.5;

/// Marks on the bar: where each scene starts to load, and where the bar waits for the game scene.
constexpr float kKernelMark = 0.2F;
constexpr float kGameSceneMark = 0.6F;
constexpr float kWaitingMark = 0.9F;
constexpr float kEndMark = 1;

void UnloadIntro() {
    Scenes::Unload(EnumName(SceneEnum::Intro));
}

void LogStageEvent() {
    const int stage = PlayerDataController::SessionData().CurrentLevel().Value();
    AnalyticsController::LogEvent(fmt::format("game_scene_level_{}", stage));
}

bool IsInterstitialReady() {
    return ServiceManager::AdsManager()->IsInterstitialAdsReady();
}

}  // namespace

void IntroSceneLoader::OnFirstFrame() {
    DatabaseLoader::Load();
    Own(progress.Subscribe([this](float value) { fillBinding->OnChanged(value); }));
    progress.Set(0);
    *FPSDisplay::startTime = static_cast<float>(Time::Now());
    Own(RxAnimatorControllerExtension::WhenAllMoveIn(Animators).Subscribe(
        [this] { Own(StartRoutine(ProgressIntro(notWaiting ? 0 : loadingTime))); }));
}

Routine IntroSceneLoader::ProgressIntro(float time) {
    _elapsed = 0;
    co_await Seconds{kSecondsBeforeBar};
    VarnExtensions::SetActiveAll(onStartActives, true);

    Routine toKernel = FillPast(kKernelMark, time);
    co_await toKernel;
    Routine kernel = LoadKernelScene();
    co_await kernel;
    Publish(AnalyticLogEvent(AnalyticsEventName::appLoading));

    Routine toGameScene = FillPast(kGameSceneMark, time);
    co_await toGameScene;
    const std::shared_ptr<SceneLoad> menuScene = Scenes::LoadAsync(EnumName(ScreenEnum::Menu));
    // Held back so that the scene is built behind the bar and comes up only when the bar's last
    // stretch is over. Until then the test is `kBuilt`, not `isDone`.
    menuScene->allowActivation = false;

    Routine toWaitingMark = FillPast(kWaitingMark, time);
    co_await toWaitingMark;
    while (menuScene->progress < SceneLoad::kBuilt) {
        co_await NextFrame{};
    }
    Routine toEnd = FillPast(kEndMark, time);
    co_await toEnd;

    menuScene->allowActivation = true;
    // Both screens are opened through `ScreenRoot::Instance` without a check, so the routine waits
    // for it as well as for the load.
    while (!menuScene->isDone || !ScreenRoot::Instance) {
        co_await NextFrame{};
    }
    if (PlayerDataController::IsFinishStage1()) {
        OpenMenuScreen();
    } else {
        OpenPlayScreen();
    }
    StoredSettings::SetInt("played", 1);
    *FPSDisplay::thisTime = static_cast<float>(Time::Now());
}

// With a time of 2 and frames of 0.5 seconds the bar shows 0.25, past the mark 0.2, then 0.5 and
// 0.75, past 0.6, then 1, past 0.9. As the bar is capped at 1, the end mark is never passed, and
// that stretch runs until the time is used up. A time of 0 skips the loop and with it the
// division.
Routine IntroSceneLoader::FillPast(float mark, float time) {
    while (_elapsed < time) {
        _elapsed += Time::Delta();
        progress.Set(std::min(_elapsed / time, kEndMark));
        if (progress.Value() > mark) break;
        co_await NextFrame{};
    }
}

void IntroSceneLoader::OpenPlayScreen() const {
    ScreenRoot::Instance->ShowScreenAsObservable<PlayScreen>(/*instant=*/false).Subscribe();
    UnloadIntro();
    LogStageEvent();
}

void IntroSceneLoader::OpenMenuScreen() {
    ScreenRoot::Instance->ShowScreenAsObservable<MenuScreen>(/*instant=*/false).Subscribe();
    if (!RemoteConfigController::GetValue(RemoteConfigKey::show_interstitial_on_start).BooleanValue()) {
        UnloadIntro();
        // The menu screen has emptied the board, and no ad is coming to lay it out again.
        if (GameRoot::Instance) GameRoot::Instance->StartCurrentOrCreateNewGame();
    } else if (IsInterstitialReady()) {
        Own(Streams::Timer(kSecondsBeforeReadyAd).Subscribe([this] { startAds(); }));
    } else {
        // `startAds` follows even when the wait ran out without an ad, since it also unloads the
        // intro and starts the game.
        Own(Streams::FromRoutine(this, [this] { return WaitForAds(); }).Subscribe([this] {
            startAds();
            Log::Info("start ads");
        }));
    }
}

Routine IntroSceneLoader::WaitForAds() {
    // Read anew on each pass, so a limit that changes during the wait takes effect. A limit of 0
    // ends the wait at once.
    const auto limit = [] {
        return RemoteConfigController::GetValue(RemoteConfigKey::time_wait_interstitial_on_start)
            .DoubleValue();
    };
    for (double waited = 0; !IsInterstitialReady() && waited < limit(); waited += Time::Delta()) {
        co_await NextFrame{};
    }
}

void IntroSceneLoader::startAds() {
    ServiceManager::AdsManager()->ShowInterstitial("start_app", /*conditionLevel=*/false);
    // `First` makes this happen once. Without it, each further frame with no ad showing would
    // unload the intro and start the game again.
    const Subscription afterAd =
        Streams::EveryFrame().Where([](auto) { return !*AdsManager::AdsShowed; }).First().Subscribe([] {
            UnloadIntro();
            GameRoot::Instance->StartCurrentOrCreateNewGame();
            LogStageEvent();
        });
    DisposableManager::AddToScreenChangeDisposable(DisposableManager::AddToWaveDisposable(afterAd));
}

}  // namespace quoits

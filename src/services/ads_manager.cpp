/*
 * Chooses which ad adapter shows an ad, and passes the adapters' news on to the game. On the first
 * frame the manager gives its callbacks to the adapters and starts to poll them for a rewarded ad.
 * The show methods take the first ready adapter in component order and raise the shared
 * `AdsShowed` flag. The end of a rewarded ad comes back through `OnVideoFinishedHandler`, which
 * runs the action that `ShowVideoAds` stored.
 */
#include "services/ads_manager.h"

#include "data/player_data_controller.h"
#include "engine/ports/device.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "foundation/ui_debug_log.h"
#include "services/analytics_controller.h"

namespace quoits {
namespace {

constexpr int kSecondsBetweenPolls = 3;

void SendAdView() {
    Use<Attribution>().SendEvent(Attribution::kAdView, {{Attribution::kAdRevenueAdType, ""}});
}

}  // namespace

QUOITS_TYPE(VideoAdsInstance, Component);
QUOITS_TYPE(AdsInstanceSecondary, VideoAdsInstance, gameId, myPlacementId);
QUOITS_TYPE(AdsManager, SingletonBehaviour, VideoAdsReady);

Ref<AdsManager> ServiceManager::AdsManager() {
    return GetService<quoits::AdsManager>();
}

void VideoAdsInstance::SetupAction(Action onVideoAdsLoaded, Action onVideoFinished) {
    OnVideoAdsLoadedEvent = std::move(onVideoAdsLoaded);
    OnVideoAdsFinishedEvent = std::move(onVideoFinished);
}

void AdsManager::OnFirstFrame() {
    // One manager serves the whole run: a later one destroys its own object before it has set up a
    // callback or a timer.
    if (Instance) {
        Object().Destroy();
        return;
    }
    // The adapters keep these actions, so they capture a `Ref` and not a bare `this`.
    OnVideoFinished = [self = Ref(this)] { self->OnVideoFinishedHandler(); };
    OnVideoReady = [self = Ref(this)] { self->OnVideoReadyHandler(); };
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) {
        VideoAdsInstance& instance = *adapter;
        instance.SetupAction(OnVideoReady, OnVideoFinished);
        ScreenContainer.emplace(typeid(instance), adapter);
    }
    // Ticks come every second, but only those divisible by three poll: 0, 3, 6 and so on.
    Own(Streams::Interval(1).Subscribe([this](std::int64_t tick) {
        if (tick % kSecondsBetweenPolls == 0) PollVideoAds();
    }));
    Instance = this;
}

void AdsManager::ShowInterstitial(std::string_view logName, bool conditionLevel) {
    const std::int64_t gap = AnalyticsController::GetLongValue(RemoteConfigKey::interstitial_time_gap);
    const std::int64_t startLevel =
        AnalyticsController::GetLongValue(RemoteConfigKey::start_level_show_interstitial);
    const std::int64_t currentLevel = PlayerDataController::PlayerData().CurrentLevel.Value();
    const bool gapIsOver = !Time::Reached(static_cast<double>(gap), Time::Real() - lastTimeShow);
    // The level test adds one to `CurrentLevel`: with a start level of 5, a value of 4 passes and
    // 3 does not. Without `conditionLevel` only the time gap counts.
    const bool valid = gapIsOver && (!conditionLevel || startLevel <= currentLevel + 1);

    Log::Info("Show inter:{0} valid:{1} IsInterstitialAdsReady:{2}", logName, valid,
              IsInterstitialAdsReady());
    if (!valid) {
        Log::Info("time:{:.2f} lastTimeShow:{:.2f} interstitial_time_gap:{}", Time::Now(), lastTimeShow, gap);
        Log::Info("CurrentLevel:{0}  - start_level_show_interstitial:{1}", currentLevel, startLevel);
        return;
    }
    if (*InterstitialShowed) {
        Log::Info("InterstitialShowed:{0}", *InterstitialShowed);
        return;
    }
    const Ref<VideoAdsInstance> adapter = GetInterstitialAds();
    if (!adapter) return;

    *AdsShowed = true;
    adapter->ShowInterstitial();
    // Set only after an adapter has been asked to show, so a refused call does not start the gap
    // anew.
    lastTimeShow = Time::Real();
    Log::Info("success show interstitial");
    AnalyticsController::LogEvent("show_interstitial",
                                  AnalyticsController::Parameter("placement_name", std::string(logName)));
    SendAdView();
}

void AdsManager::ShowVideoAds(Action rewardedAction) {
    // Stored before the adapter is called, so that it is in place whenever the adapter reports the
    // reward. It replaces the action of an earlier call.
    _rewardedAction = std::move(rewardedAction);
    const Ref<VideoAdsInstance> adapter = FirstAdapter(&VideoAdsInstance::IsVideoAdsReady);
    if (!adapter) return;
    adapter->ShowVideoAds();
    *AdsShowed = true;
    SendAdView();
}

void AdsManager::OpenLink(std::string_view address) {
    // The flag must be up before the focus goes.
    const bool wasSet = std::exchange(*AdsShowed, true);
    if (!Use<Device>().OpenLink(address)) *AdsShowed = wasSet;
}

void AdsManager::CheckShowBanner() {
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) adapter->CheckShowBanner();
}

const std::vector<Ref<VideoAdsInstance>>& AdsManager::AdsInstances() {
    // The list is kept once it has an adapter in it. While it is empty each call searches again,
    // so an early question does not fix an empty answer.
    if (_adsInstances.empty()) _adsInstances = Object().GetComponents<VideoAdsInstance>();
    return _adsInstances;
}

Ref<VideoAdsInstance> AdsManager::FirstAdapter(bool (VideoAdsInstance::*isReady)() const) {
    for (const Ref<VideoAdsInstance>& adapter : AdsInstances()) {
        // The pointer names a virtual method, so `std::invoke` reaches the adapter's own override.
        if (std::invoke(isReady, *adapter)) return adapter;
    }
    return {};
}

void AdsManager::PollVideoAds() {
    const bool ready = IsVideoAdsReady();
    // Only a change goes further. When the ad goes away, `VideoAdsReady` turns false but
    // `AdsReady` is not told.
    if (ready == VideoAdsReady.Value()) return;
    VideoAdsReady.Set(ready);
    if (ready) OnVideoReadyHandler();
}

void AdsManager::OnVideoReadyHandler() {
    UIDebugLog::Log("OnVideoReadyHandler");
    AdsReady->OnNext(IsVideoAdsReady());
}

void AdsManager::OnVideoFinishedHandler() {
    // A copy, for the action may ask for the next ad.
    if (const Action reward = _rewardedAction) reward();
    // Asked again after the reward has run, since the ad just shown may have been the only one.
    AdsReady->OnNext(IsVideoAdsReady());
}

}  // namespace quoits

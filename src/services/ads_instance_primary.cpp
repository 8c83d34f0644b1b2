/*
 * Loads, shows and replaces a banner, an interstitial and a rewarded video. `SetupAction` starts
 * the network, which calls back into `RequestAll`; from then on callbacks drive the cycle: a
 * failed load is tried again after a growing wait, while a closed ad or a failed showing asks for
 * a new one at once. Each kind of ad has one timer for its next request, and requesting disposes
 * of that timer. A reward is noted in one callback but announced in `OnPause`, when the app
 * resumes.
 */
#include "services/ads_instance_primary.h"

#include "core/shell_handle.h"
#include "engine/ports/analytics.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/text/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "foundation/fps_display.h"
#include "foundation/timing.h"
#include "foundation/ui_debug_log.h"

namespace quoits {
namespace {

using Self = AdsInstancePrimary;

// All in seconds.
constexpr int kFirstInterstitialDelay = 2;
constexpr int kFirstRewardedDelay = 5;
constexpr int kLongestRetryDelay = 128;
constexpr int kLongestInterstitialRetryDelay = 256;
constexpr float kBannerShowedLingers = 8;
constexpr double kAdsGoStaleAfter = 1800;

constexpr float kPanelToBannerHeight = 1.1F;

/// Counts a failure, and gives the seconds to wait: 8, 8, 8, 16, 32 and so on up to `longest`.
int BackOff(int& failures, int longest) {
    // The clamp bounds the shift however long the failures go on. A counter of 5 becomes 6 and
    // gives 64 seconds; one set back to 1 by a load gives 8, 8, then 16.
    return std::min(1 << std::clamp(++failures, 3, 16), longest);
}

/// A callback for the network, which may call it when the adapter is gone.
template <class... Args>
std::function<void(Args...)> Bind(Ref<Self> adapter, void (Self::*handler)(Args...)) {
    // The `Ref` is tested at each call, so a late callback does nothing instead of reaching a dead
    // object. The timers rely on this as well.
    return [adapter, handler](Args... args) {
        if (adapter) std::invoke(handler, *adapter, args...);
    };
}

/// Unset before there is a shell, and in a shell without one.
Ref<Canvas> BannerArea() {
    return ShellHandle::Exists() ? ShellHandle::Get().bannerArea : Ref<Canvas>();
}

void ShowBannerArea(float bannerPixels) {
    const Ref<Canvas> area = BannerArea();
    if (!area) return;
    FPSDisplay::Message() = FormatNumber(bannerPixels);
    RectTransform& panel = ShellHandle::Get().bannerPanel->GetRectTransform();
    // Dividing by the canvas scale turns pixels into canvas units: a banner of 150 pixels at a
    // scale of 3 gives a panel 55 units high.
    panel.sizeDelta.Change().y = kPanelToBannerHeight * bannerPixels / area->ScaleFactor();
    area->SetActive(true);
}

void HideBannerArea() {
    if (const Ref<Canvas> area = BannerArea()) area->SetActive(false);
}

// Serves rewarded ads too, despite its name. It uses no adapter, so it is passed on without
// `Bind`.
void HandleInterstitialAdPaidEvent(const AdValue& value) {
    UIDebugLog::Log("HandleInterstitialAdPaidEvent event received");
    Use<Analytics>().LogEvent("paid_ad_impression", {{"valuemicros", value.micros},
                                                     {"currency", value.currencyCode},
                                                     {"precision", EnumName(value.precision)}});
}

}  // namespace

QUOITS_TYPE(AdsInstancePrimary, VideoAdsInstance, testBanner, bannerId, testInterstitial, interstitialId,
            testVideo, videoId);

void AdsInstancePrimary::SetupAction(Action onVideoAdsLoaded, Action onVideoFinished) {
    // The base gets both callbacks before the network starts, so they are handed over before an ad
    // can load.
    VideoAdsInstance::SetupAction(std::move(onVideoAdsLoaded), std::move(onVideoFinished));
    SetupNetwork();
}

void AdsInstancePrimary::SetupNetwork() {
    Use<AdNetwork>().SetTestDevices({"SIMULATOR", "DEVELOPER"});
    Use<AdNetwork>().Initialize(Bind(this, &Self::HandleInitCompleteAction));
}

void AdsInstancePrimary::HandleInitCompleteAction() {
    // Must be set first, or `RequestBanner` would return without loading.
    _initialized = true;
    RequestAll();
}

void AdsInstancePrimary::ShowVideoAds() {
    if (!IsVideoAdsReady()) return;
    _rewardedAd->Show();
    _earned = false;
}

void AdsInstancePrimary::ShowInterstitial() {
    if (IsInterstitialReady()) _interstitial->Show();
}

void AdsInstancePrimary::CheckShowBanner() {
    // A failed banner has a retry timer running; `RequestBanner` disposes of it, so this skips the
    // wait without a second request later.
    if (_bannerState == AdsState::Failed) RequestBanner();
}

void AdsInstancePrimary::OnFocus(bool hasFocus) {
    if (!hasFocus) return;
    // The time runs from one gain of focus to the next, not from the loss of it. Gains at 100 and
    // 2000 seconds are 1900 apart, more than 1800, so all three ads are asked for again.
    if (Time::Real() - std::exchange(_lastTimeFocus, Time::Real()) > kAdsGoStaleAfter) RequestAll();
}

void AdsInstancePrimary::OnPause(bool paused) {
    // The exchange clears `_earned` before the event, so another resume does not announce the same
    // reward twice.
    if (!paused && std::exchange(_earned, false)) OnVideoAdsFinishedEvent();
}

void AdsInstancePrimary::RequestAll() {
    // The banner is asked for at once and the others after 2 and 5 seconds, so the three loads do
    // not start together.
    RequestBanner();
    RequestAfter(_requestInterstitial, kFirstInterstitialDelay, &Self::RequestInterstitial);
    RequestAfter(_requestReward, kFirstRewardedDelay, &Self::RequestRewardedAd);
}

void AdsInstancePrimary::RequestAfter(Subscription& timer, int seconds, Request request) {
    // Drops a request still waiting, so the newest one counts: after `RequestAll`, an interstitial
    // retry due in 64 seconds gives way to one in 2.
    timer.Dispose();
    timer = Own(VarnExtensions::Timer(static_cast<float>(seconds), Bind(this, request)));
}

void AdsInstancePrimary::RequestBanner() {
    _requestBanner.Dispose();
    // Before the network is ready nothing is loaded; `HandleInitCompleteAction` asks again.
    if (!_initialized) return;
    UIDebugLog::Log("RequestBanner");
    _bannerView.reset();
    _adaptiveSize = Use<AdNetwork>().AdaptiveBannerSize();
    const AdCallbacks callbacks{.onLoaded = Bind(this, &Self::HandleBannerAdLoaded),
                                .onFailedToLoad = Bind(this, &Self::HandleBannerAdFailedToLoad),
                                .onOpened = Bind(this, &Self::HandleBannerAdOpened),
                                .onClosed = Bind(this, &Self::HandleBannerAdClosed)};
    _bannerView = Use<AdNetwork>().Load({AdFormat::Banner, BannerId(), _adaptiveSize, callbacks});
    _bannerState = AdsState::Requesting;
}

void AdsInstancePrimary::RequestInterstitial() {
    UIDebugLog::Log("RequestInterstitial");
    // Matters when the call does not come from the timer, as after a close: a retry still waiting
    // would later throw away the new ad.
    _requestInterstitial.Dispose();
    _interstitial.reset();
    const AdCallbacks callbacks{.onLoaded = Bind(this, &Self::HandleOnInterstitialAdLoaded),
                                .onFailedToLoad = Bind(this, &Self::HandleOnInterstitialAdFailedToLoad),
                                .onOpened = Bind(this, &Self::HandleOnInterstitialAdOpened),
                                .onFailedToShow = Bind(this, &Self::HandleOnInterstitialAdFailedToShow),
                                .onPaid = HandleInterstitialAdPaidEvent,
                                .onClosed = Bind(this, &Self::HandleOnInterstitialAdClosed)};
    _interstitial = Use<AdNetwork>().Load(
        {.format = AdFormat::Interstitial, .unitId = InterstitialId(), .callbacks = callbacks});
}

void AdsInstancePrimary::RequestRewardedAd() {
    UIDebugLog::Log("RequestRewardedAd");
    _requestReward.Dispose();
    _rewardedAd.reset();
    const AdCallbacks callbacks{.onLoaded = Bind(this, &Self::HandleRewardedAdLoaded),
                                .onFailedToLoad = Bind(this, &Self::HandleOnRewardAdFailedToLoad),
                                .onFailedToShow = Bind(this, &Self::HandleOnRewardAdFailedToShow),
                                .onPaid = HandleInterstitialAdPaidEvent,
                                .onEarned = Bind(this, &Self::HandleUserEarnedReward),
                                .onClosed = Bind(this, &Self::HandleRewardedAdClosed)};
    _rewardedAd =
        Use<AdNetwork>().Load({.format = AdFormat::Rewarded, .unitId = VideoId(), .callbacks = callbacks});
}

void AdsInstancePrimary::HandleBannerAdLoaded() {
    _bannerState = AdsState::Loaded;
    // The height comes from the view, so without one the area stays as it is.
    if (_bannerView) ShowBannerArea(_bannerView->HeightInPixels());
}

void AdsInstancePrimary::HandleBannerAdFailedToLoad(const std::string& error) {
    _bannerState = AdsState::Failed;
    HideBannerArea();
    const int delay = BackOff(_retryBannerAttempt, kLongestRetryDelay);
    _bannerView.reset();
    RequestAfter(_requestBanner, delay, &Self::RequestBanner);
    UIDebugLog::Log(fmt::format("HandleBannerAdFailedToLoad retryDelay-{} :{}", delay, error));
}

void AdsInstancePrimary::HandleBannerAdOpened() {
    *AdsManager::BannerShowed = true;
    HideBannerArea();
    UIDebugLog::Log("HandleBannerAdOpened event received");
}

void AdsInstancePrimary::HandleBannerAdClosed() {
    RequestBanner();
    VarnExtensions::Timer(kBannerShowedLingers, [] { *AdsManager::BannerShowed = false; });
    UIDebugLog::Log("HandleBannerAdClosed event received");
    // The area stays hidden until `HandleBannerAdLoaded` shows it for the next banner.
    HideBannerArea();
}

void AdsInstancePrimary::HandleRewardedAdLoaded() {
    _retryRewardAttempt = 1;
    UIDebugLog::Log(fmt::format("HandleRewardedAdLoaded {}", IsVideoAdsReady()));
    OnVideoAdsLoadedEvent();
}

void AdsInstancePrimary::HandleOnRewardAdFailedToLoad(const std::string& error) {
    const int delay = BackOff(_retryRewardAttempt, kLongestRetryDelay);
    UIDebugLog::Log(fmt::format("HandleOnRewardAdFailedToLoad retryDelay-{} :{}", delay, error));
    _rewardedAd.reset();
    RequestAfter(_requestReward, delay, &Self::RequestRewardedAd);
}

void AdsInstancePrimary::HandleOnRewardAdFailedToShow(const std::string& error) {
    *AdsManager::AdsShowed = false;  // No focus was lost, so none will return to clear it.
    // There is no wait here: `BackOff` counts only failed loads.
    RequestRewardedAd();
    UIDebugLog::Log(fmt::format("HandleOnRewardAdFailedToShow {}", error));
}

void AdsInstancePrimary::HandleUserEarnedReward() {
    UIDebugLog::Log("HandleUserEarnedReward");
    // Only noted here; `OnPause` raises the finished event.
    _earned = true;
}

void AdsInstancePrimary::HandleRewardedAdClosed() {
    // `_earned` is left as it is, since `OnPause` may still have to read it.
    RequestRewardedAd();
    UIDebugLog::Log(fmt::format("HandleRewardedAdClosed _earned {}", _earned));
}

void AdsInstancePrimary::HandleOnInterstitialAdLoaded() {
    retryIntersAttempt = 1;
    UIDebugLog::Log("HandleOnInterstitialAdLoaded event received");
}

void AdsInstancePrimary::HandleOnInterstitialAdFailedToLoad(const std::string& error) {
    // The ceiling is twice that of the other ads: the eighth failure counted from zero waits 256
    // seconds, where theirs stays at 128.
    const int delay = BackOff(retryIntersAttempt, kLongestInterstitialRetryDelay);
    UIDebugLog::Log(
        fmt::format("HandleOnInterstitialAdFailedToLoad event received with message: ({}) {}", delay, error));
    _interstitial.reset();
    RequestAfter(_requestInterstitial, delay, &Self::RequestInterstitial);
}

void AdsInstancePrimary::HandleOnInterstitialAdFailedToShow(const std::string& error) {
    *AdsManager::AdsShowed = false;
    RequestInterstitial();
    UIDebugLog::Log(fmt::format("HandleOnInterstitialAdFailedToShow {}", error));
}

void AdsInstancePrimary::HandleOnInterstitialAdOpened() {
    *AdsManager::InterstitialShowed = true;
    UIDebugLog::Log("HandleOnInterstitialAdOpened event received");
}

void AdsInstancePrimary::HandleOnInterstitialAdClosed() {
    *AdsManager::InterstitialShowed = false;
    UIDebugLog::Log("HandleOnInterstitialAdClosed event received");
    // Asks for the next ad right after the close, so that one can be ready for a later
    // `ShowInterstitial`.
    RequestInterstitial();
}

}  // namespace quoits

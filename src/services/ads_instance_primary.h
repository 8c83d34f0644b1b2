/*
 * Declares the ad adapter that `AdsManager` finds among the components of its own object and
 * drives through the `VideoAdsInstance` interface. The manager hands over its two callbacks with
 * `SetupAction`, and asks the matching ready query before it calls a show method. The banner, the
 * interstitial and the rewarded ad have separate ad pointers, retry counts and timers, so the
 * state of one format is not mixed with that of another.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/ports/ad_network.h"
#include "services/ads_manager.h"

namespace quoits {

/// The adapter of the `AdNetwork` port. It keeps one ad of each format loaded, and tries again ever less
/// often when a load fails.
class AdsInstancePrimary final : public VideoAdsInstance {
public:
    // Kept for the banner alone, in `_bannerState`. Whether one of the other two formats is ready
    // is asked of the ad object itself.
    enum class AdsState { Requesting, Failed, Loaded, Showing, Closed };

    static constexpr const char* TestBannerId = "test/banner";
    static constexpr const char* TestInterstitialId = "test/interstitial";
    static constexpr const char* TestVideoId = "test/rewarded";

    // A test flag wins over the configured id of its own format: with `testBanner` set, `BannerId`
    // gives "test/banner" whatever `bannerId` holds.
    bool testBanner = false;
    std::string bannerId;
    bool testInterstitial = false;
    std::string interstitialId;
    bool testVideo = false;
    std::string videoId;

    std::string BannerId() const { return testBanner ? TestBannerId : bannerId; }
    std::string InterstitialId() const { return testInterstitial ? TestInterstitialId : interstitialId; }
    std::string VideoId() const { return testVideo ? TestVideoId : videoId; }

    void ShowVideoAds() override;
    // Empty, because the adapter requests its ads itself and a caller has nothing to start.
    void LoadVideoAds() override {}
    // The pointer is tested first, so both ready queries answer false, and do not fail, while
    // there is no ad object.
    bool IsVideoAdsReady() const override { return _rewardedAd && _rewardedAd->IsLoaded(); }
    bool IsInterstitialReady() const override { return _interstitial && _interstitial->IsLoaded(); }
    void ShowInterstitial() override;
    void CheckShowBanner() override;
    void SetupAction(Action onVideoAdsLoaded, Action onVideoFinished) override;

private:
    using Request = void (AdsInstancePrimary::*)();

    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    /// A reward that has been earned is not lost with an ad that is still open.
    void OnQuit() override { OnPause(false); }

    void SetupNetwork();
    void HandleInitCompleteAction();

    void RequestAll();
    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();
    /// In place of the request that `timer` holds.
    void RequestAfter(Subscription& timer, int seconds, Request request);

    void HandleBannerAdLoaded();
    void HandleBannerAdFailedToLoad(const std::string& error);
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();

    void HandleRewardedAdLoaded();
    void HandleOnRewardAdFailedToLoad(const std::string& error);
    void HandleOnRewardAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    void HandleOnInterstitialAdLoaded();
    void HandleOnInterstitialAdFailedToLoad(const std::string& error);
    void HandleOnInterstitialAdFailedToShow(const std::string& error);
    void HandleOnInterstitialAdOpened();
    void HandleOnInterstitialAdClosed();

    std::unique_ptr<Ad> _rewardedAd;
    std::unique_ptr<Ad> _interstitial;
    std::unique_ptr<Ad> _bannerView;
    bool _initialized = false;
    AdsState _bannerState = AdsState::Requesting;
    Vec2Int _adaptiveSize{};
    /// Real time.
    double _lastTimeFocus = 0;
    bool _earned = false;
    int _retryBannerAttempt = 0;
    int _retryRewardAttempt = 0;
    int retryIntersAttempt = 0;
    // One timer for each format. `RequestAfter` replaces what its timer holds, so a format has at
    // most one retry waiting.
    Subscription _requestBanner;
    Subscription _requestReward;
    Subscription _requestInterstitial;
};

}  // namespace quoits

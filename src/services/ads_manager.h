#pragma once

#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/kernel.h"

namespace quoits {

/// The adapter of one ad network. It stands on the object of the `AdsManager`.
class VideoAdsInstance : public Component {
public:
    virtual void ShowVideoAds() = 0;
    virtual void LoadVideoAds() = 0;
    virtual bool IsVideoAdsReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void CheckShowBanner() = 0;
    /// `onVideoFinished` is for when a reward has been earned and the application is back.
    virtual void SetupAction(Action onVideoAdsLoaded, Action onVideoFinished);

protected:
    Action OnVideoAdsLoadedEvent;
    Action OnVideoAdsFinishedEvent;
};

/// The place for a second network. It never has an ad.
class AdsInstanceSecondary final : public VideoAdsInstance {
public:
    std::string gameId = "quoits";
    std::string myPlacementId = "rewardedVideo";

    void ShowVideoAds() override {}
    void LoadVideoAds() override {}
    bool IsVideoAdsReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void CheckShowBanner() override {}
};

/// Decides when an ad may show, and has the first adapter that is ready show it. It may be asked before
/// its first frame, and then has no ad.
class AdsManager final : public SingletonBehaviour {
public:
    /// Unset until its first frame; `ServiceManager::AdsManager` finds it earlier.
    static inline Ref<AdsManager> Instance;
    /// An ad or a link is why the application has lost focus. `OpenLink` sets it; the controller of play
    /// clears it when focus returns.
    static inline Static<bool> AdsShowed;
    /// From the opening of the banner's landing page until a little after its closing.
    static inline Static<bool> BannerShowed;
    /// While an interstitial is open.
    static inline Static<bool> InterstitialShowed;
    /// Whether a rewarded ad is ready, after each one that has loaded or paid out.
    static inline Static<Subject<bool>> AdsReady;

    /// `IsVideoAdsReady` as it was last polled.
    BoolReactiveProperty VideoAdsReady;

    /// Shows one unless the last was too recent or, with `conditionLevel`, the player is too new. The game is
    /// covered from the next frame on.
    void ShowInterstitial(std::string_view logName, bool conditionLevel);
    bool IsInterstitialAdsReady() { return bool(GetInterstitialAds()); }
    /// Unset when no adapter is ready.
    Ref<VideoAdsInstance> GetInterstitialAds() {
        return FirstAdapter(&VideoAdsInstance::IsInterstitialReady);
    }

    /// `rewardedAction` runs if the reward is earned, when the game resumes. It outlives the call, so it
    /// captures a `Ref`.
    void ShowVideoAds(Action rewardedAction);
    bool IsVideoAdsReady() { return bool(FirstAdapter(&VideoAdsInstance::IsVideoAdsReady)); }

    void CheckShowBanner();

    /// Opens an address outside the game, so that coming back brings no interstitial. A link that does not
    /// open leaves `AdsShowed` as it was.
    static void OpenLink(std::string_view address);

private:
    void OnFirstFrame() override;

    const std::vector<Ref<VideoAdsInstance>>& AdsInstances();
    Ref<VideoAdsInstance> FirstAdapter(bool (VideoAdsInstance::*isReady)() const);
    void PollVideoAds();
    void OnVideoReadyHandler();
    void OnVideoFinishedHandler();

    Action OnVideoFinished;
    Action OnVideoReady;
    std::vector<Ref<VideoAdsInstance>> _adsInstances;
    std::map<std::type_index, Ref<VideoAdsInstance>> ScreenContainer;
    Action _rewardedAction;
    /// Real time.
    double lastTimeShow = -999;
};

}  // namespace quoits

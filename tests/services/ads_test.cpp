/*
 * Checks the ads service in two ways. AdsTest runs the game with ads that have buttons and a
 * countdown, and taps them as a player would; AdAdapterTest puts in a scripted network and raises
 * its callbacks by hand. Both move the game's time on with Wait and Frames, so gaps, retries and
 * countdowns can be checked to a fraction of a second. The service's static flags, such as
 * AdsShowed, tell what it takes to be on the screen.
 */
#include "data/player_data_controller.h"
#include "engine/ports/ad_network.h"
#include "engine/rx/time.h"
#include "engine/widgets/widgets.h"
#include "game_support/kernel_test.h"
#include "game_support/service_support.h"
#include "services/ads_manager.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AdsTest : public KernelTest {
protected:
    /// By then every ad has loaded, and has been polled.
    AdsTest() { Wait(7.5); }

    static AdsManager& Ads() { return *ServiceManager::AdsManager(); }
    static std::optional<AdFormat> Showing() { return Use<AdNetwork>().Showing(); }

    /// Whether it showed; it is closed again.
    bool OfferInterstitial(bool conditionLevel = false) {
        // An accepted offer is showing as soon as this call returns, so no frame has to pass
        // before the question below.
        Ads().ShowInterstitial("test", conditionLevel);
        if (!Showing()) return false;
        Tap("btn_ad_close");
        return true;
    }

    void OpenRewardedAd() {
        Ads().ShowVideoAds([this] { ++rewards; });
        Frames();
    }

    // Throws when the name is not shown, since an empty rect would pass an upper bound such as the
    // banner's. Of several objects with that name, the first counts.
    static Rect RectOf(std::string_view name) {
        for (const ShownObject& shown : Widgets::Shown()) {
            if (shown.object->Name() == name) return shown.rect;
        }
        throw Error("no '{}' is shown", name);
    }

    int rewards = 0;
};

TEST_F(AdsTest, AnInterstitialCoversTheGameUntilItIsClosed) {
    Ads().ShowInterstitial("retry", false);
    Frames();
    EXPECT_EQ(Showing(), AdFormat::Interstitial);
    EXPECT_TRUE(TheEngine().IsPaused() && !TheEngine().HasFocus());
    EXPECT_TRUE(*AdsManager::AdsShowed && *AdsManager::InterstitialShowed);
    EXPECT_THAT(
        EventsOn(TheDisk()),
        testing::IsSupersetOf(
            {R"(analytics show_interstitial {"placement_name":"retry"})",
             R"(attribution ad_view {"ad_type":""})",
             R"(analytics paid_ad_impression {"valuemicros":0,"currency":"USD","precision":"Precise"})"}));

    // Longer than the 21 s gap between interstitials, so it is the ad still open, and not the gap,
    // that turns the second call away.
    Wait(30);
    Ads().ShowInterstitial("retry", false);
    EXPECT_THAT(LogLines(), Contains("InterstitialShowed:true"));

    Tap("btn_ad_close");
    EXPECT_FALSE(Showing() || *AdsManager::InterstitialShowed);
    EXPECT_TRUE(TheEngine().HasFocus() && !TheEngine().IsPaused());
}

TEST_F(AdsTest, InterstitialsKeepTheirGapAndSpareTheFirstLevel) {
    EXPECT_FALSE(OfferInterstitial(true));
    // Levels count from 0, so this is the second one.
    PlayerDataController::PlayerData().CurrentLevel.Set(1);
    EXPECT_TRUE(OfferInterstitial(true));

    // Two frames have gone by since the gap began, so this wait ends at 21 s exactly, where an
    // offer is still refused. One frame more is enough.
    Wait(21 - 2 * kFrameSeconds);
    EXPECT_FALSE(OfferInterstitial()) << "exactly at the gap";
    Frames();
    EXPECT_TRUE(OfferInterstitial()) << "a refused offer must not start the gap anew";
}

TEST_F(AdsTest, AnEarnedAdPaysOnceWhenTheGameIsBack) {
    EXPECT_TRUE(Ads().VideoAdsReady.Value());
    OpenRewardedAd();
    // Long enough for the collect button to appear, yet nothing is paid before it is tapped.
    Wait(5);
    EXPECT_EQ(rewards, 0);
    Tap("btn_ad_collect");
    EXPECT_EQ(rewards, 1);

    // The reward comes with the return to the game, so a second return must not pay it again.
    SetInForeground(false);
    SetInForeground(true);
    EXPECT_EQ(rewards, 1);

    Frames();
    OpenRewardedAd();
    // Just short of the five seconds that earned the reward above, so closing the ad here forfeits
    // it.
    Wait(4.8);
    Tap("btn_ad_close");
    Wait(1);
    EXPECT_EQ(rewards, 1) << "it was left early";
}

TEST_F(AdsTest, TheCountdownStandsStillWhileTheWindowIsMinimised) {
    OpenRewardedAd();
    SetInForeground(false);
    // Twice the time that earns a reward. Had it counted while the window was away, the ad would
    // now be ready to collect and not to close.
    Wait(10);
    SetInForeground(true);
    EXPECT_TRUE(TheEngine().IsPaused());
    Tap("btn_ad_close");
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, TheCloseButtonFitsAFingerAndTheBannerItsStrip) {
    OpenRewardedAd();
    EXPECT_LE(RectOf("Banner").max.y, 64);
    Resize({360, 640});
    EXPECT_GE(RectOf("btn_ad_close").Width(), 48);
    EXPECT_GE(RectOf("btn_ad_close").Height(), 48);
}

TEST_F(AdsTest, ASecondServiceDestroysItself) {
    const Ref<AdsManager> first = AdsManager::Instance;
    LoadScene(R"([{"name": "Second", "components": {"AdsManager": {}}}])");
    // The Ref reads false once its object is destroyed, which is how the test sees the second
    // service go while the first stays the instance.
    const Ref<AdsManager> second = &Get<AdsManager>("Second");
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance, first);
}

TEST_F(AdsTest, FormatsThatAreSwitchedOffAreRetriedEverLessOften) {
    AddAsset("services.json", R"({"ads": {"banner": false, "interstitial": false, "rewarded": false}})");
    std::map<std::string, std::vector<int>> gaps;
    std::map<std::string, double> lastRequest;
    const LogListener requests([&](const LogLine& line) {
        if (!line.text.starts_with("Request")) return;
        // The first request of a kind has nothing to be measured from, so there is one gap fewer
        // than there are requests.
        if (lastRequest.contains(line.text))
            gaps[line.text].push_back(RoundToInt(Time::Now() - lastRequest[line.text]));
        lastRequest[line.text] = Time::Now();
    });
    Restart();
    // Both series below add up to 520 s: 8+8+8+16+32+64 is 136, and then come 3 × 128 or 128+256.
    // The other ten seconds leave room for the start, and the next retry lies far beyond them.
    Wait(530);
    EXPECT_THAT(gaps["RequestBanner"], ElementsAre(8, 8, 8, 16, 32, 64, 128, 128, 128));
    EXPECT_EQ(gaps["RequestRewardedAd"], gaps["RequestBanner"]);
    EXPECT_THAT(gaps["RequestInterstitial"], ElementsAre(8, 8, 8, 16, 32, 64, 128, 256));

    OpenRewardedAd();
    EXPECT_FALSE(OfferInterstitial() || Ads().VideoAdsReady.Value() || *AdsManager::AdsShowed);

    AddAsset("services.json", "{}");
    // The timed retry may be as much as 128 s away, so a banner after a single frame must come
    // from this call.
    Ads().CheckShowBanner();
    Frames();
    EXPECT_FALSE(RectOf("Banner").IsEmpty()) << "a level's start tries a failed banner at once";
}

/// A network whose ads are always loaded, and whose callbacks the test raises.
class ScriptedAdNetwork final : public AdNetwork {
public:
    // Holds the newest request's callbacks for each format; the next Load of that format
    // overwrites them.
    std::map<AdFormat, AdCallbacks> latest;
    std::map<AdFormat, int> requests;

    void SetTestDevices(std::vector<std::string>) override {}
    void Initialize(std::function<void()> onDone) override { onDone(); }
    Vec2Int AdaptiveBannerSize() const override { return {}; }
    std::optional<AdFormat> Showing() const override { return {}; }

    std::unique_ptr<Ad> Load(AdRequest request) override {
        latest[request.format] = request.callbacks;
        ++requests[request.format];
        return std::make_unique<LoadedAd>();
    }

private:
    struct LoadedAd final : Ad {
        bool IsLoaded() const override { return true; }
        void Show() override {}
        float HeightInPixels() const override { return 50; }
    };
};

class AdAdapterTest : public EngineTest {
protected:
    AdAdapterTest() {
        StartKernel(*this);
        Wait(6);
    }

    // Members are initialised before the constructor's body runs, so the network is in place when
    // StartKernel starts the service that loads from it.
    ScriptedAdNetwork& network = ThePorts().Provide<AdNetwork, ScriptedAdNetwork>();
};

TEST_F(AdAdapterTest, AnAdThatFailsToShowIsNotWaitedFor) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        if (format == AdFormat::Rewarded) {
            AdsManager::Instance->ShowVideoAds({});
        } else {
            AdsManager::Instance->ShowInterstitial("start_app", false);
        }
        EXPECT_TRUE(*AdsManager::AdsShowed);
        // Called on a copy, because the failure makes the service load anew at once, and that
        // overwrites the stored callbacks while they are still running.
        AdCallbacks(network.latest[format]).onFailedToShow("no window");
        EXPECT_FALSE(*AdsManager::AdsShowed);
        EXPECT_EQ(network.requests[format], 2);
    }
}

TEST_F(AdAdapterTest, ABannersLandingPageIsRememberedForEightSeconds) {
    const AdCallbacks banner = network.latest[AdFormat::Banner];
    banner.onOpened();
    banner.onClosed();
    EXPECT_EQ(network.requests[AdFormat::Banner], 2);
    // The two waits put the checks at 7.9 s and 8.1 s after the closing, on either side of the
    // eight seconds.
    Wait(7.9);
    EXPECT_TRUE(*AdsManager::BannerShowed);
    Wait(0.2);
    EXPECT_FALSE(*AdsManager::BannerShowed);
}

TEST_F(AdAdapterTest, AllAdsAreRenewedAfterALongAbsence) {
    // The counts are totals since the start: 1 is the first load alone, and 2 adds one renewal,
    // which 1700 s away do not bring about but 1801 s do.
    for (const auto& [secondsAway, requests] : {std::pair(1700, 1), std::pair(1801, 2)}) {
        SetInForeground(false);
        TheClock().Advance(secondsAway);
        Frames();
        SetInForeground(true);
        Wait(6);
        EXPECT_THAT(network.requests, testing::Each(testing::Pair(testing::_, requests)));
    }
}

}  // namespace
}  // namespace quoits

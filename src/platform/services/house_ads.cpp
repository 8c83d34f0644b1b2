/*
 * Plays the part of an ad network with views made from templates. `Load` returns an ad at once and
 * posts the rest of its loading to `_pending`, so the answer comes with a later `Poll`. A banner
 * goes on screen when it has loaded and stays until its ad is destroyed. Other formats wait for
 * `Show`, which hands them to `Present`; closing the card leads to `Dismiss`. `_showing` is set
 * between those two and turns away a second card.
 */
#include "platform/services/house_ads.h"

#include "engine/engine.h"
#include "engine/ports/display.h"
#include "engine/reflect/enum.h"
#include "engine/scene/scenes.h"
#include "platform/services/house_ad_views.h"
#include "platform/services/service_settings.h"

namespace quoits {
namespace {

constexpr const char* kBannerTemplate = "templates/house_ads/banner";
constexpr const char* kCardTemplate = "templates/house_ads/card";

template <class Callback, class... Args>
void Raise(const Callback& callback, const Args&... args) {
    // A request may leave a callback unset, and that one is skipped.
    if (callback) Guard([&] { callback(args...); });
}

bool IsOffered(AdFormat format) {
    const AdFormatSettings offered = ServiceSettings::Load().ads;
    if (format == AdFormat::Banner) return offered.banner;
    // Whatever is neither a banner nor an interstitial counts as rewarded.
    return format == AdFormat::Interstitial ? offered.interstitial : offered.rewarded;
}

SceneObject& PutOnScreen(const std::string& viewTemplate) {
    SceneObject& view = Instantiate(Scenes::Template(viewTemplate));
    // The view outlasts a change of scene, so its owner has to destroy it: a banner's ad does so
    // in its destructor, and a card goes in `Dismiss`.
    Scenes::KeepAcrossScenes(view);
    return view;
}

}  // namespace

class HouseAds::HouseAd final : public Ad, public Referent {
public:
    HouseAd(HouseAds& network, AdRequest request) : _network(network), _request(std::move(request)) {}
    ~HouseAd() override {
        if (_banner) _banner->Destroy();
    }

    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        // `FinishLoading` has already put the banner on screen.
        if (_request.format == AdFormat::Banner) return;
        // The exchange comes first, so an ad is used up even when another is showing. Showing it
        // again takes a new `Load`.
        if (std::exchange(_loaded, false) && !_network.Showing()) {
            _network.Present(_request.format, _request.callbacks);
        } else {
            // Holds a copy of the callback and not the ad, which may be gone by the next `Poll`.
            _network._pending.Post([onFailed = _request.callbacks.onFailedToShow] {
                Raise(onFailed, "the ad is not loaded, or another is showing");
            });
        }
    }

    float HeightInPixels() const override { return static_cast<float>(_request.size.y); }

    void FinishLoading() {
        const AdCallbacks callbacks = _request.callbacks;  // One of them may destroy the ad.
        if (!IsOffered(_request.format)) {
            Raise(callbacks.onFailedToLoad,
                  fmt::format("{} ads are switched off", EnumName(_request.format)));
            return;
        }
        if (_request.format == AdFormat::Banner) _banner = &PutOnScreen(kBannerTemplate);
        // Set before `onLoaded`, so that the callback can call `Show` straight away. Nothing after
        // the callback touches the ad.
        _loaded = true;
        Raise(callbacks.onLoaded);
    }

private:
    HouseAds& _network;
    AdRequest _request;
    bool _loaded = false;
    Ref<SceneObject> _banner;
};

Vec2Int HouseAds::AdaptiveBannerSize() const {
    const auto& banner = Scenes::Template(kBannerTemplate).RequireComponent<HouseAdBanner>();
    return {ScreenSize().x, FloorToInt(banner.HeightInPixels())};
}

std::unique_ptr<Ad> HouseAds::Load(AdRequest request) {
    auto ad = std::make_unique<HouseAd>(*this, std::move(request));
    // The caller owns the ad and may destroy it before the next `Poll`. The `Ref` is then empty
    // and the loading is skipped without a callback.
    _pending.Post([loading = Ref<HouseAd>(ad.get())] {
        if (loading) loading->FinishLoading();
    });
    return ad;
}

/// The card is there at once, so that no tap gets past it; the game is covered once its frame is over.
void HouseAds::Present(AdFormat format, const AdCallbacks& callbacks) {
    auto& card = PutOnScreen(kCardTemplate).RequireComponent<HouseAdCard>();
    _showing = format;
    const Action earn = [onEarned = callbacks.onEarned] { Raise(onEarned); };
    // `earn` is never empty, even when `onEarned` is, so a rewarded card counts down in either
    // case. For other formats the empty `Action` tells the card that there is no reward. The
    // counter gives the first card tip 0, the second tip 1, and so on.
    card.Open(_cardsShown++, format == AdFormat::Rewarded ? earn : Action());
    card.Own(card.OnClose().First().Subscribe([this, &card, onClosed = callbacks.onClosed] {
        // Dismissed before `onClosed` is raised, so that the callback finds nothing showing and
        // can show the next ad.
        Dismiss(card);
        Raise(onClosed);
    }));
    // The callbacks are copied, since the ad that they came from may be destroyed before this
    // runs.
    _pending.Post([callbacks] {
        Engine::Current().SetCovered(true);
        Raise(callbacks.onOpened);
        Raise(callbacks.onPaid, AdValue{0, "USD", AdValuePrecision::Precise});
    });
}

void HouseAds::Dismiss(HouseAdCard& card) {
    card.SetActive(false);
    card.Object().Destroy();
    _showing.reset();
    Engine::Current().SetCovered(false);
}

void HouseAds::Reset() {
    _pending.Clear();
    _showing.reset();
    _cardsShown = 0;
}

}  // namespace quoits

#pragma once

#include "engine/base/ref.h"
#include "engine/ports/ad_network.h"
#include "platform/services/pending_calls.h"

namespace quoits {

class HouseAdCard;

/// An ad network of our own, whose ads are tips for playing. They earn nothing, and lead nowhere.
class HouseAds final : public AdNetwork {
public:
    void SetTestDevices(std::vector<std::string> /*identifiers*/) override {}
    void Initialize(std::function<void()> onDone) override { _pending.Post(std::move(onDone)); }
    Vec2Int AdaptiveBannerSize() const override;
    std::unique_ptr<Ad> Load(AdRequest request) override;
    std::optional<AdFormat> Showing() const override { return _showing; }

    void Poll() override { _pending.Run(); }
    bool IsBusy() const override { return !_pending.IsEmpty(); }
    void Reset() override;

private:
    class HouseAd;

    void Present(AdFormat format, const AdCallbacks& callbacks);
    void Dismiss(HouseAdCard& card);

    PendingCalls _pending;
    std::optional<AdFormat> _showing;
    int _cardsShown = 0;
};

}  // namespace quoits

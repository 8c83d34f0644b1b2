#pragma once

#include <vector>

#include "core/view.h"
#include "data/keys.h"

namespace quoits {

/// Brings up the popups that nobody has tapped for.
class PopupDisplayer final : public BaseView {
public:
    static inline Ref<PopupDisplayer> Instance;

    std::vector<SubscriptionKey> Keys;
    std::vector<StoreProductKey> PackSuggestions;
    /// Seconds.
    float TimeShow = 3;

    /// Looks every `time` seconds (`TimeShow` when negative) until the screen is free, then runs `CheckShow`.
    void StartCheckShow(float time);
    static bool FreeToShowPopup();
    /// Raises an error for a suggestion that is no store product.
    void CheckShow() const;
    /// Offers the subscription's reward, if one can be received.
    void Check(SubscriptionKey key) const;

private:
    void Register() override;
    void OnKernelLoaded() override;
};

}  // namespace quoits

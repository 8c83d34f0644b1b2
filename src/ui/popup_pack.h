#pragma once

#include <vector>

#include "core/locators.h"
#include "core/view.h"
#include "data/keys.h"

namespace quoits {

class Button;
class RewardView;

/// The panel of one pack in the shop's popup.
class PopupPack : public BaseView, public IIndexScript {
public:
    StoreProductKey Key = StoreProductKey::Undefined;
    /// For the popup to wire.
    Ref<Button> BtnClose;
    std::vector<Ref<RewardView>> RewardViews;

    int Id() const override { return static_cast<int>(Key); }
    bool IgnoreType() const override { return false; }

    /// Moves in with as many of the pack's products as there are views.
    Ref<PopupPack> Show();
};

}  // namespace quoits

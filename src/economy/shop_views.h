#pragma once

#include <optional>

#include "core/pools.h"
#include "ui/panel_popup.h"
#include "ui/popup_pack.h"
#include "ui/reward_view.h"

namespace quoits {

/// Offers one pack, and closes when that has been bought.
class ShopItemManagerPopup final : public PanelPopup<PopupPack> {
public:
    using InScreenPopup::Show;
    void Show(StoreProductKey key) { _current = ShowPanel(static_cast<int>(key)); }
    void ClosePopup() override;

private:
    void Register() override;

    Ref<PopupPack> _current;
};

/// Lists what a shop item holds.
class PreviewShopItemPopup final : public InScreenPopup {
public:
    Ref<StyledLabel> TxtDescription;
    Ref<StyledLabel> TxtName;
    Ref<Transform> Container;
    Ref<RewardView> RewardTemplate;

    using InScreenPopup::Show;
    void Show(StoreProductKey key);

private:
    void Prepare() override {}

    std::optional<TemplateParent<RewardView>> _parent;
};

/// Keeps its object switched on while a shop item is in stock.
class EnableWithShopPriceStock final : public BaseView {
public:
    quoits::StoreProductKey StoreProductKey = quoits::StoreProductKey::Undefined;

private:
    void Register() override;
    void Refresh() const;
};

/// A cell of a shop's list. Each value drives the bindings of its name.
class GenericShopSelectItem : public ResettableView {
public:
    Ref<quoits::Button> Button;

    BoolReactiveProperty IsUnlocked;
    BoolReactiveProperty IsIndicated;
    BoolReactiveProperty LevelUpable;
    BoolReactiveProperty Evolutionable;
    IntReactiveProperty Id;
    IntReactiveProperty Level;
    IntReactiveProperty SelectedType;
    IntReactiveProperty Star;
    /// Follows `Star`.
    IntReactiveProperty MaxLevel;
    IntReactiveProperty AdsToUnlock;

    Ref<BaseIndexBindingAction> TierBindings;
    ToggleActions IsUnlockedBindings;
    ToggleActions IsIndicatedBindings;
    ToggleActions LevelUpableBindings;
    ToggleActions EvolutionableBindings;
    IndexActions SelectedTypeBindings;
    IndexActions StarBindings;
    IndexActions AdsToUnlockBindings;

    void SetTier(int tier) const;
    void ResetState() override {}

protected:
    void Register() override;
};

}  // namespace quoits

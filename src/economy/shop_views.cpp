/*
 * Keeps shop screens in step with purchases and stock. The pack popup closes on OnShopItemBought,
 * and EnableWithShopPriceStock follows the stock event. GenericShopSelectItem links properties to
 * their bindings in Register, so later code only has to set a property.
 */
#include "economy/shop_views.h"

#include "core/messages.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"
#include "foundation/property_streams.h"
#include "foundation/ui_extensions.h"

namespace quoits {

using PackPopup = PanelPopup<PopupPack>;

QUOITS_TYPE(PackPopup, InScreenPopup, Templates, PackParent);
QUOITS_TYPE(ShopItemManagerPopup, PackPopup);
QUOITS_TYPE(PreviewShopItemPopup, InScreenPopup, TxtDescription, TxtName, Container, RewardTemplate);
QUOITS_TYPE(EnableWithShopPriceStock, BaseView, StoreProductKey);
QUOITS_TYPE(GenericShopSelectItem, ResettableView, Button, IsUnlocked, IsIndicated, LevelUpable,
            Evolutionable, Id, Level, SelectedType, Star, MaxLevel, AdsToUnlock, TierBindings,
            IsUnlockedBindings, IsIndicatedBindings, LevelUpableBindings, EvolutionableBindings,
            SelectedTypeBindings, StarBindings, AdsToUnlockBindings)
    .Operation<&GenericShopSelectItem::SetTier>("SetTier");

void ShopItemManagerPopup::Register() {
    PanelPopup::Register();
    Own(SubjectController::OnShopItemBought->Subscribe([this](StoreProductKey key) {
        // The purchase of another pack leaves the popup open. The pointer is tested first because
        // ClosePopup sets it to null.
        if (_current && _current->IsRunning() && _current->Key == key) ClosePopup();
    }));
}

void ShopItemManagerPopup::ClosePopup() {
    PanelPopup::ClosePopup();
    // Cleared once the base class has closed the popup, so a later purchase finds no pack to
    // close.
    _current = nullptr;
}

void PreviewShopItemPopup::Show(StoreProductKey key) {
    const IapShopItem& item = DatabaseLoader::ShopDatabase().RequireItem(key);
    TxtDescription->text = item.description;
    // Built at the first Show and kept, so later calls only refill it.
    if (!_parent) _parent.emplace(Container, RewardTemplate);
    MyGameExtensions::SetRewardView(*_parent, item.products);
}

void EnableWithShopPriceStock::Register() {
    BaseView::Register();
    // Taken with Own, not OwnUntilDisabled: Refresh may switch this very object off, and the
    // subscription must survive that to switch it on again.
    Own(OnEvent<OnShopPriceStockChangedEvent>().Subscribe([this] { Refresh(); }));
    // The event tells only of changes, so the present stock is read once here.
    Refresh();
}

void EnableWithShopPriceStock::Refresh() const {
    SetActive(PlayerDataController::IsShopPriceStockOn(
        DatabaseLoader::ShopDatabase().RequireItem(StoreProductKey)));
}

void GenericShopSelectItem::Register() {
    using VarnExtensions::Bindings;
    ResettableView::Register();
    // MaxLevel follows Star, and a value set elsewhere is lost at the next change of star. With
    // levelEachStar 10, star 0 gives 10 and star 2 gives 30.
    Own(Star.Subscribe(
        [this](int star) { MaxLevel.Set(DatabaseLoader::MyGameSettings().levelEachStar * (star + 1)); }));
    Bindings(IsUnlocked, IsUnlockedBindings);
    Bindings(IsIndicated, IsIndicatedBindings);
    Bindings(LevelUpable, LevelUpableBindings);
    Bindings(Evolutionable, EvolutionableBindings);
    Bindings(SelectedType, SelectedTypeBindings);
    Bindings(Star, StarBindings);
    Bindings(AdsToUnlock, AdsToUnlockBindings);
}

void GenericShopSelectItem::SetTier(int tier) const {
    // The binding is optional, and the tier is not kept: without a binding the call has no effect.
    if (TierBindings) TierBindings->OnChanged(tier);
}

}  // namespace quoits

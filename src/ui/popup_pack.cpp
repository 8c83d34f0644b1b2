/*
 * Fills a shop pack's panel from the shop database: showing it looks up the item under the panel's
 * key and hands its products to the reward views in order.
 */
#include "ui/popup_pack.h"

#include "animation/rx_animator.h"
#include "data/database_loader.h"
#include "data/shop_database.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/hierarchy.h"
#include "ui/reward_view.h"

namespace quoits {

QUOITS_TYPE(PopupPack, BaseView, Key, BtnClose, RewardViews);

Ref<PopupPack> PopupPack::Show() {
    SetActive(true);
    if (const Ref<RxAnimator> animator = GetComponent<RxAnimator>()) animator->Animator_In();
    VarnExtensions::SetActiveAll(RewardViews, false);

    const IapShopItem& item = DatabaseLoader::ShopDatabase().RequireItem(Key);
    // Stops at the shorter list: with 3 views and 5 products the last 2 products are not shown,
    // and with 5 views and 3 products the last 2 views stay off.
    for (int i = 0; HasIndex(RewardViews, i) && HasIndex(item.products, i); ++i) {
        RewardView& view = *At(RewardViews, i);
        const Product& product = At(item.products, i);
        view.SetActive(true);
        view.SetData(product, false);
        view.OtherText->text = product.GetName();
    }
    return this;
}

}  // namespace quoits

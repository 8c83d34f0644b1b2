/*
 * Decides whether a badge shows by asking the player's data, the shop catalogue, ad views and
 * child badges whether something can be taken. A message, an enabling or a visit leads to
 * CheckNotify, which applies the answer of HasNotify to this object and then refreshes the
 * children. Badges can be nested but not in a circle: _asking marks a badge that is being worked
 * on, so that a circle throws instead of recursing without end.
 */
#include "economy/notify_checker.h"

#include <algorithm>

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/shop_database.h"
#include "economy/ads_item_view.h"
#include "economy/timer_controller.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/property_streams.h"

namespace quoits {

QUOITS_TYPE(NotifyChecker, BaseView, notifies, notifyCheckers, adsRewardNotifies, adsItemKeys, actives,
            opened, visitButtons, customCondition)
    .Operation<&NotifyChecker::CheckNotify>("CheckNotify")
    .Operation<&NotifyChecker::SetOpened>("SetOpened")
    .Operation<&NotifyChecker::Test>("Test");

namespace {

using std::ranges::any_of;

// Only the counts under keys 0, 1 and 2 are looked at; a box under another key would not light the
// badge.
bool HoldsAnyBox(const IntegerSerializableDictionary& boxes) {
    return boxes.Item(0) > 0 || boxes.Item(1) > 0 || boxes.Item(2) > 0;
}

}  // namespace

void NotifyChecker::Register() {
    BaseView::Register();
    for (const Ref<Button>& button : visitButtons) Own(button->OnClick().Subscribe([this] { SetOpened(); }));
    Own(SubjectController::OnNotifyCheckerSubject->Subscribe([this](NotifyEnum kind) {
        // A kind that only a child badge lists does not refresh this one at that moment; list it
        // here too if the parent must follow at once.
        if (kind == NotifyEnum::All || std::ranges::count(notifies, kind) > 0) CheckNotify();
    }));
}

void NotifyChecker::CheckNotify() {
    CheckRegister();  // Another badge may switch this one off before it has woken.
    const bool on = HasNotify();
    // Switching on can run OnEnable and so CheckNotify again, which asks HasNotify. _asking must
    // therefore not be set before this line.
    SetActive(on);
    VarnExtensions::OnChangedAll(actives, on);
    // HasNotify may have stopped at `opened` or at an early yes without reaching the children, so
    // the mark is set again to catch a circle here.
    const ScopedValue asking(_asking, true);
    for (const Ref<NotifyChecker>& child : notifyCheckers) child->CheckNotify();
}

bool NotifyChecker::HasNotify() {
    if (_asking) throw Error("the badge '{}' is among its own notifyCheckers", ObjectName());
    const ScopedValue asking(_asking, true);
    // Evaluation stops at the first yes. AdsItemView::HasNotify also renews a silenced view, so a
    // view that is not reached is not renewed.
    return !opened && (any_of(notifies, [this](NotifyEnum kind) { return IsDue(kind); }) ||
                       any_of(notifyCheckers, &NotifyChecker::HasNotify) ||
                       any_of(adsRewardNotifies, &AdsItemView::HasNotify) ||
                       any_of(adsItemKeys, [this](AdsItemKey key) { return IsOnOffer(key); }));
}

bool NotifyChecker::IsDue(NotifyEnum kind) const {
    const ShopDatabase& shop = DatabaseLoader::ShopDatabase();
    const ReactivePlayerDailyData& today = PlayerDailyData();
    switch (kind) {
        case NotifyEnum::DailyGift: return !today.DailyGiftChecked;
        case NotifyEnum::DailyGem:
            return PlayerDataController::IsSubscriptionReceivable(SubscriptionKey::DailyGem);
        case NotifyEnum::DailyQuest:
            return any_of(today.GetCurrentDailyQuest(), &QuestPlayerData::Receivable);
        case NotifyEnum::Achievement:
            return any_of(today.GetCurrentAchievement(), &QuestPlayerData::Receivable);
        case NotifyEnum::Spin: {
            const AdsItem* spin = shop.GetItem(AdsItemKey::Spin);
            // Narrower than IsOnOffer: an ad still to be watched does not count here.
            return spin != nullptr && spin->GetState(customCondition) == AdsRewardItemState::ReadyToReceive;
        }
        case NotifyEnum::GalaxyBox:
            return HoldsAnyBox(PlayerData().GalaxyBoxes) || shop.IsAnyGalaxyBoxReceivable();
        case NotifyEnum::SpaceBox:
            return HoldsAnyBox(PlayerData().SpaceBoxes) || shop.IsAnySpaceBoxReceivable();
        case NotifyEnum::OnlineGift:
            // Zero seconds count only once the timer has started and while today's online gifts
            // are unfinished.
            return TimerController::OnlineGiftRemain->Value() == 0 && !today.FinishOnlineGift() &&
                   *TimerController::Started;
        // Never due by themselves, but listing one still makes the badge check again when that
        // kind is announced.
        case NotifyEnum::PlaneUnlockOrUpgrade:
        case NotifyEnum::DailyQuestWatchAds: return false;
        // All is meant for messages; listed in `notifies`, it ends in the throw below.
        case NotifyEnum::All: LogError("cannot notify all"); [[fallthrough]];
        default: throw ArgumentOutOfRangeError("notifies", EnumName(kind));
    }
}

bool NotifyChecker::IsOnOffer(AdsItemKey key) const {
    const AdsItem* item = DatabaseLoader::ShopDatabase().GetItem(key);
    return ServiceManager::Instance && item != nullptr &&
           HasSomethingToOffer(item->GetState(customCondition));
}

// Nothing in this class clears `opened` again. Badges that list this one learn of the visit at
// their own next check.
void NotifyChecker::SetOpened() {
    opened = true;
    CheckNotify();
}

void NotifyChecker::Test() {
    Log::Info("{}", HasNotify());
}

}  // namespace quoits

/*
 * Works out where a rewarded ad offer stands and hands out its products. `countDownType` picks the
 * player record that holds the counters, and `key` picks the entry in them, so an `AdsItem` itself
 * stores only settings. The state is computed afresh on every call from those counters and the
 * clock.
 */
#include "data/ads_item.h"

#include <cstdint>

#include "core/base_game_root.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "foundation/numbers.h"
#include "foundation/random_picks.h"

namespace quoits {

QUOITS_TYPE(AdsItem, void, key, countDownType, timesToClaim, maxInDay, products, takeRandom, adsTimeGap,
            adsRewardGap);

namespace {

using VarnExtensions::AsInt;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Times are stored as counts of 100 nanoseconds from the start of year 1, so one second is
// 10,000,000.
constexpr DateTime kTickZero = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

struct Counters {
    IntegerSerializableDictionary& watched;
    IntegerSerializableDictionary& taken;
    LongSerializableDictionary& nextAd;
};

template <class Record>
Counters CountersIn(Record& record) {
    // Works for any record that has these three fields. The references point into the record, so
    // writes through them change it directly.
    return {record.AdsRewardCounter, record.AdsRewardTaken, record.AdsTimeTick};
}

Counters CountersOf(AdsItemCountDownType countDownType) {
    switch (countDownType) {
        case AdsItemCountDownType::Unlimited: return CountersIn(PlayerDataController::PlayerData());
        case AdsItemCountDownType::Daily: return CountersIn(PlayerDataController::PlayerDailyData());
        case AdsItemCountDownType::WaveSession: return CountersIn(PlayerDataController::WaveSessionData());
        // There is no weekly record to read, so this type ends in the throw below.
        case AdsItemCountDownType::Weekly: break;
    }
    throw ArgumentOutOfRangeError("countDownType");
}

}  // namespace

IntegerSerializableDictionary& AdsItem::AdsRewardCounter() const {
    return CountersOf(countDownType).watched;
}

IntegerSerializableDictionary& AdsItem::AdsRewardTaken() const {
    return CountersOf(countDownType).taken;
}

LongSerializableDictionary& AdsItem::AdsTimeTick() const {
    return CountersOf(countDownType).nextAd;
}

DateTime AdsItem::NextAdTime() const {
    // Rounded down to the resolution of `DateTime`. A stored 0 gives the first day of year 1,
    // which is long past, so the ad is ready.
    return kTickZero + std::chrono::floor<DateTime::duration>(Ticks(AdsTimeTick().Item(AsInt(key))));
}

void AdsItem::SetNextAdTime(DateTime time) const {
    AdsTimeTick().SetItem(AsInt(key), Ticks(time - kTickZero).count());
}

AdsRewardItemState AdsItem::GetState(CustomAdsCondition condition) const {
    if (!BaseGameRoot::baseGameRoot->AdsConditionValid(condition)) {
        return AdsRewardItemState::CustomConditionNotValid;
    }
    // The order of the tests decides. With `timesToClaim` 3 and `maxInDay` 5, 3 watched and 4
    // taken is ready to receive whatever the time, but 5 taken is completed. `Unlimited` skips the
    // cap.
    if (countDownType != AdsItemCountDownType::Unlimited && AdsRewardTaken().Item(AsInt(key)) == maxInDay) {
        return AdsRewardItemState::Completed;
    }
    if (AdsRewardCounter().Item(AsInt(key)) >= timesToClaim) return AdsRewardItemState::ReadyToReceive;
    return Use<Clock>().Now() >= NextAdTime() ? AdsRewardItemState::ReadyToWatchAds
                                              : AdsRewardItemState::WaitingForTimeCondition;
}

std::vector<Product> AdsItem::TakeReward() const {
    std::vector<Product> toClaim;
    for (const Product& product :
         takeRandom ? std::vector{VarnExtensions::TakeByWeight(products)} : products) {
        // Converted once and kept, so that the reward offered to the player's data is the same one
        // that is returned if it was not claimed there.
        const ClaimedProduct reward = product.ConvertRandom();
        if (!PlayerDataController::PlayerData().ClaimNonPhysicReward(reward)) toClaim.push_back(reward);
    }
    return toClaim;
}

void AdsItem::ResetStock() const {
    // Only the watched count starts over; the taken count and the next ad time stay.
    AdsRewardCounter().SetItem(AsInt(key), 0);
}

}  // namespace quoits

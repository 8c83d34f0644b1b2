#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "data/keys.h"
#include "data/product.h"
#include "engine/ports/clock.h"
#include "foundation/serializable_dictionary.h"

namespace quoits {

/// Which record keeps an ad item's counters, and so when they start afresh. The weekly one has none.
BOOST_DEFINE_ENUM_CLASS(AdsItemCountDownType, Unlimited, Daily, Weekly, WaveSession)

BOOST_DEFINE_ENUM_CLASS(AdsRewardItemState, ReadyToWatchAds, ReadyToReceive, WaitingForTimeCondition,
                        Completed, CustomConditionNotValid)

/// A reward for watching ads. The item is a setting; its counters stand in a player record, under its key.
struct AdsItem {
    AdsItemKey key = AdsItemKey::SpaceBox0;
    AdsItemCountDownType countDownType = AdsItemCountDownType::Unlimited;
    /// Ads to watch for each reward.
    int timesToClaim = 1;
    /// Rewards until the item is completed; an unlimited one never is.
    int maxInDay = 1;
    std::vector<ProductWithParameter> products;
    /// Grants one of `products`, drawn by weight, in place of all.
    bool takeRandom = false;
    /// Seconds to wait after an ad, and after a reward.
    int adsTimeGap = 0;
    int adsRewardGap = 0;

    /// Ads watched towards the next reward.
    IntegerSerializableDictionary& AdsRewardCounter() const;
    IntegerSerializableDictionary& AdsRewardTaken() const;
    /// `NextAdTime` in ticks of 100 ns from the start of the year 1.
    LongSerializableDictionary& AdsTimeTick() const;

    /// The local time before which no further ad is offered.
    DateTime NextAdTime() const;
    void SetNextAdTime(DateTime time) const;

    /// Asks the controller of play about `condition`, so there must be one.
    AdsRewardItemState GetState(CustomAdsCondition condition) const;
    /// Hands the reward's actions to the controller of play, and returns the rest for the caller to claim.
    std::vector<Product> TakeReward() const;
    /// Forgets the ads watched towards the next reward.
    void ResetStock() const;
};

}  // namespace quoits

#pragma once

#include <boost/describe/enum.hpp>

// The keys that the player records, the shop, the views and the game share. Their numbers stand in the
// player's files, so they never change.

namespace quoits {

/// The record in which a binding looks for its value.
BOOST_DEFINE_ENUM_CLASS(BindingFrom, View, PlayerData, SessionData, WaveSessionData, Settings, ComputedData,
                        GameKernel)

/// The kinds of badge.
enum class NotifyEnum {
    SupportUnlockOrUpgrade,
    PlaneUnlockOrUpgrade,
    DailyGift,
    DailyGem,
    DailyQuest,
    Achievement,
    Endless,
    Challenge,
    DailyQuestWatchAds,
    Spin,
    StarHunt,
    GalaxyBox,
    SpaceBox,
    OnlineGift,
    SupportUnlockOrUpgrade2,
    /// Refreshes every badge; no badge is of this kind.
    All = 999,
};
BOOST_DESCRIBE_ENUM(NotifyEnum, SupportUnlockOrUpgrade, PlaneUnlockOrUpgrade, DailyGift, DailyGem, DailyQuest,
                    Achievement, Endless, Challenge, DailyQuestWatchAds, Spin, StarHunt, GalaxyBox, SpaceBox,
                    OnlineGift, SupportUnlockOrUpgrade2, All)

enum class AdsItemKey {
    NotifyAll = -1,
    SpaceBox0,
    SpaceBox1,
    SpaceBox2,
    GalaxyBox0,
    GalaxyBox1,
    GalaxyBox2,
    Spin,
    GoldBox,
    DailyQuest,
    DoubleDailyGift,
    MultipleVictoryReward,
    MultipleEndlessReward,
    Revival,
    UnlockAircraftByAds,
    MoreTube,
    MoreUndo,
    MoreHint,
};
BOOST_DESCRIBE_ENUM(AdsItemKey, NotifyAll, SpaceBox0, SpaceBox1, SpaceBox2, GalaxyBox0, GalaxyBox1,
                    GalaxyBox2, Spin, GoldBox, DailyQuest, DoubleDailyGift, MultipleVictoryReward,
                    MultipleEndlessReward, Revival, UnlockAircraftByAds, MoreTube, MoreUndo, MoreHint)

/// What the controller of play must agree to before an ad item is offered.
BOOST_DEFINE_ENUM_CLASS(CustomAdsCondition, None, MoreTubeAdded)

enum class StoreProductKey {
    Undefined = 0,
    Gem1 = 1,
    Gem2,
    Gem3,
    Gem4,
    Gem5,
    Gem6,
    Gold1 = 21,
    Gold2,
    Gold3,
    Gold4,
    Gold5,
    Pack1DailyGem = 61,
    Pack2Starter,
    Pack3Supply,
    Pack4,
    Pack5,
    Pack6,
    Pack7,
    Pack8,
    Pack9,
    Pack10,
    PackOrigin1 = 71,
    PackOrigin2,
    PackOrigin3,
    PackOrigin4,
    PackOrigin5,
    PackOrigin6,
    PackOrigin7,
    PackOrigin8,
    PackOrigin9,
    PackOrigin10,
    Deal1 = 91,
    Deal2,
    Gem1Sale = 101,
    Gem2Sale,
    Gem3Sale,
    Gem4Sale,
    Gem5Sale,
    Gem6Sale,
    MultiPieceSupport1 = 121,
    MultiPieceSupport2,
    MultiPieceSupportBox,
    MultiPiecePlane1,
    MultiPiecePlane2,
    MultiPiecePlaneBox,
};
BOOST_DESCRIBE_ENUM(StoreProductKey, Undefined, Gem1, Gem2, Gem3, Gem4, Gem5, Gem6, Gold1, Gold2, Gold3,
                    Gold4, Gold5, Pack1DailyGem, Pack2Starter, Pack3Supply, Pack4, Pack5, Pack6, Pack7, Pack8,
                    Pack9, Pack10, PackOrigin1, PackOrigin2, PackOrigin3, PackOrigin4, PackOrigin5,
                    PackOrigin6, PackOrigin7, PackOrigin8, PackOrigin9, PackOrigin10, Deal1, Deal2, Gem1Sale,
                    Gem2Sale, Gem3Sale, Gem4Sale, Gem5Sale, Gem6Sale, MultiPieceSupport1, MultiPieceSupport2,
                    MultiPieceSupportBox, MultiPiecePlane1, MultiPiecePlane2, MultiPiecePlaneBox)

/// The counters behind quests and achievements.
BOOST_DEFINE_ENUM_CLASS(QuestEnum, WatchAds, KillEnemy, SpendGold, SpendGem, KillBoss, CompleteStage,
                        PickupOrPowerUp, KillBigEnemy, GetStar, BestEndlessWave, CompletedChallenge,
                        UnlockAircraft, UnlockDrone, TotalAircraftLevelUpgraded, TotalDroneLevelUpgraded,
                        SpinLuckyWheel, OpenBox, CompleteStageNormal, CompleteStageHard)

BOOST_DEFINE_ENUM_CLASS(SubscriptionKey, DailyGem)

struct SubcriptionStatus {
    SubscriptionKey Key = SubscriptionKey::DailyGem;
    /// Today's reward has been taken.
    bool IsTaken = false;
    bool IsReceivable = false;
    bool IsActive = false;
};

}  // namespace quoits

#pragma once

#include "data/keys.h"
#include "data/periodic_data.h"
#include "data/player_data.h"
#include "data/session_data.h"
#include "engine/ports/clock.h"

namespace quoits {

class IEventAggregator;
class LegacyLevel;
class MyDialogController;
struct IapShopItem;

/// The way to the player's records. Each is made on first use and stays at its address until the engine
/// shuts down, also when a new day or week empties it. The three that have a file are marked from the start,
/// so whatever is changed in them is written by the next `CheckSave`.
namespace PlayerDataController {

ReactivePlayerData& PlayerData();
ReactivePlayerDailyData& PlayerDailyData();
ReactivePlayerWeeklyData& PlayerWeeklyData();
ReactiveSessionData& SessionData();
ReactiveWaveSessionData& WaveSessionData();
PlayerComputedData& ComputedData();

/// The number of the day that the daily file belongs to.
int LastEpochDate();
void SetLastEpochDate(int day);
/// The week of the year that the weekly file belongs to.
int LastEpochWeek();
void SetLastEpochWeek(int week);
/// The server's last answer, as a compact day stamp; -1 before the first.
int LastLoggedEpochDate();
void SetLastLoggedEpochDate(int stamp);

/// Marks the player record and the daily one.
void Save();
/// Writes the marked records.
void CheckSave();
/// Starts afresh the daily and the weekly record, each only if its period is over, and refreshes the badges.
void OnNewDay();

/// The reactive property that `value` names in a record: `.As<IntReactiveProperty>()`. Unset, after error
/// lines, for `BindingFrom::View`; raises an error for a source that is no record.
Ref<Referent> GetProperty(BindingFrom bindingFrom, int value);

/// Counts purchases of `item` against its stock.
void FillShopPriceStock(const IapShopItem& item, int amount);
bool IsShopPriceStockOn(const IapShopItem& item);

bool IsSubscriptionOn(SubscriptionKey key);
bool IsSubscriptionReceivable(SubscriptionKey key);
DateTime GetSubscriptionExpiredDate(SubscriptionKey key);
SubcriptionStatus GetSubscriptionStatus(SubscriptionKey key);
/// Publishes the subscription's status.
void OnNextSubscription(SubscriptionKey key);

/// The campaign level of the session's stage, read anew.
LegacyLevel CurrentLevel();
/// Whether the player holds any campaign star.
bool IsFinishStage1();
/// Where today stands in the month of daily gifts. A month that is through starts again.
int RealDailyGiftDay();

/// The shell's; raises an error while there is no shell.
Ref<MyDialogController> DialogController();
IEventAggregator& EventAggregator();

}  // namespace PlayerDataController
}  // namespace quoits

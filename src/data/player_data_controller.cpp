/*
 * Holds the one instance of each record and gives access to it, with helpers for shop stock,
 * subscriptions and daily gifts on top. An accessor creates its record at the first request: the
 * player and session records then register, while the daily and weekly ones are loaded and marked.
 * Save marks, CheckSave writes, and OnNewDay replaces the periodic records once their day or week
 * is over.
 */
#include "data/player_data_controller.h"

#include <optional>

#include "core/events.h"
#include "core/kernel.h"
#include "core/messages.h"
#include "core/shell_handle.h"
#include "data/level_loader.h"
#include "data/shop_database.h"
#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/ports/stored_settings.h"
#include "foundation/dates.h"
#include "foundation/numbers.h"

namespace quoits::PlayerDataController {
namespace {

using VarnExtensions::AsInt;

constexpr std::string_view kLastLoggedEpochDateKey = "LastLoggedEpochDate";

Static<std::optional<ReactivePlayerData>> playerData;
Static<std::optional<ReactivePlayerDailyData>> playerDailyData;
Static<std::optional<ReactivePlayerWeeklyData>> playerWeeklyData;
Static<std::optional<ReactiveSessionData>> sessionData;
Static<std::optional<ReactiveWaveSessionData>> waveSessionData;
Static<PlayerComputedData> computedData;

/// The record is in place before it registers, since what that sets off may ask for it.
template <class Record>
Record& Registered(
    std::optional<Record>& held, Record (*make)() = [] { return Record(); }) {
    // The holder is still empty while make runs, so a Load that asked for its own record would
    // start another Load. Register waits until emplace has finished, because its subscriptions
    // keep the record's address.
    if (!held) held.emplace(make()).Register();
    return *held;
}

/// Assigns, so that references to the record and subscriptions to its values stay good.
template <class Record>
void LoadMarked(std::optional<Record>& held) {
    held = Record::Load();
    // A daily record comes out of Load unmarked, and CheckSave would pass it over without this.
    held->Save();
}

}  // namespace

ReactivePlayerData& PlayerData() {
    return Registered(*playerData, &ReactivePlayerData::Load);
}

ReactivePlayerDailyData& PlayerDailyData() {
    if (!*playerDailyData) LoadMarked(*playerDailyData);
    return **playerDailyData;
}

ReactivePlayerWeeklyData& PlayerWeeklyData() {
    if (!*playerWeeklyData) LoadMarked(*playerWeeklyData);
    return **playerWeeklyData;
}

ReactiveSessionData& SessionData() {
    return Registered(*sessionData);
}

ReactiveWaveSessionData& WaveSessionData() {
    return Registered(*waveSessionData);
}

PlayerComputedData& ComputedData() {
    return *computedData;
}

int LastEpochDate() {
    return StoredSettings::GetInt(kLastEpochDateKey);
}

void SetLastEpochDate(int day) {
    StoredSettings::SetInt(kLastEpochDateKey, day);
}

int LastEpochWeek() {
    return StoredSettings::GetInt(kLastEpochWeekKey);
}

void SetLastEpochWeek(int week) {
    StoredSettings::SetInt(kLastEpochWeekKey, week);
}

int LastLoggedEpochDate() {
    // -1 stands for nothing logged yet and keeps that apart from day 0.
    return StoredSettings::GetInt(kLastLoggedEpochDateKey, -1);
}

void SetLastLoggedEpochDate(int stamp) {
    StoredSettings::SetInt(kLastLoggedEpochDateKey, stamp);
}

void Save() {
    // The weekly record is left out, as LoadMarked has already marked it.
    PlayerData().Save();
    PlayerDailyData().Save();
}

void CheckSave() {
    // The accessors load a record that has not been asked for yet, so this may read files as well
    // as write them.
    PlayerData().CheckSave();
    PlayerDailyData().CheckSave();
    PlayerWeeklyData().CheckSave();
}

void OnNewDay() {
    // Day and week are tested apart, since a new day need not begin a new week. The badges are
    // refreshed last, so that their listeners meet the new records.
    if (ReactivePlayerDailyData::IsNewDay()) LoadMarked(*playerDailyData);
    if (ReactivePlayerWeeklyData::IsNewWeek()) LoadMarked(*playerWeeklyData);
    SubjectController::OnNotifyCheckerSubject->OnNext(NotifyEnum::All);
}

Ref<Referent> GetProperty(BindingFrom bindingFrom, int value) {
    switch (bindingFrom) {
        case BindingFrom::View:
            Log::Error("Not support PlayerDataIndexBinding with BindingFrom.View");
            Log::Error("cannot get property");
            return {};
        case BindingFrom::PlayerData: return &PlayerData().GetProperty(static_cast<PlayerDataEnum>(value));
        case BindingFrom::SessionData: return &SessionData().GetProperty(static_cast<SessionDataEnum>(value));
        case BindingFrom::WaveSessionData:
            return &WaveSessionData().GetProperty(static_cast<WaveSessionDataEnum>(value));
        case BindingFrom::ComputedData:
            return &ComputedData().GetProperty(static_cast<ComputedDataEnum>(value));
        default: throw ArgumentOutOfRangeError("bindingFrom");
    }
}

void FillShopPriceStock(const IapShopItem& item, int amount) {
    // None and Custom items are not counted here, so nothing is added and no event goes out.
    if (item.stockType == StockType::None || item.stockType == StockType::Custom) return;
    IntegerSerializableDictionary& purchases = item.Purchases();
    const int key = AsInt(item.storeProductKey);
    purchases.SetItem(key, purchases.Item(key) + amount);
    // Published once the count is stored, so that listeners read the new one.
    EventAggregator().Publish(OnShopPriceStockChangedEvent{});
}

bool IsShopPriceStockOn(const IapShopItem& item) {
    if (item.stockType == StockType::Subscription) throw Error("not defined");
    return item.stockType != StockType::Custom && item.IsInStock();
}

bool IsSubscriptionOn(SubscriptionKey key) {
    // The end day itself is not covered: with an end of 20000, the subscription is on for day
    // 19999 and off for day 20000.
    return VarnExtensions::GetEpochDate() < PlayerData().Subscriptions.Item(AsInt(key));
}

bool IsSubscriptionReceivable(SubscriptionKey key) {
    return GetSubscriptionStatus(key).IsReceivable;
}

DateTime GetSubscriptionExpiredDate(SubscriptionKey key) {
    return std::chrono::local_days(std::chrono::days(PlayerData().Subscriptions.Item(AsInt(key))));
}

SubcriptionStatus GetSubscriptionStatus(SubscriptionKey key) {
    const bool isActive = IsSubscriptionOn(key);
    // The daily mark is looked up just while the subscription is active; after that all three
    // flags are false, even if today's reward was taken.
    const bool isTaken = isActive && PlayerDailyData().SubscriptionChecked.Item(AsInt(key));
    return {.Key = key, .IsTaken = isTaken, .IsReceivable = isActive && !isTaken, .IsActive = isActive};
}

void OnNextSubscription(SubscriptionKey key) {
    SubjectController::OnSubscription->OnNext(GetSubscriptionStatus(key));
}

LegacyLevel CurrentLevel() {
    return LevelLoader::GetLevel(SessionData().CurrentLevel().Value());
}

bool IsFinishStage1() {
    // A star from whichever campaign level will do; the first level is not looked up.
    return PlayerData().LevelProgress.TotalStar().Value() > 0;
}

int RealDailyGiftDay() {
    IntReactiveProperty& giftsTaken = PlayerData().DailyGiftChecker;
    // Asking has a side effect: a count that has reached kDailyGiftDays starts again at 0. Below
    // that limit, a count of 3 returns 3 while DailyGiftChecked is off and 2 once it is on.
    if (giftsTaken.Value() >= kDailyGiftDays) giftsTaken.Set(0);
    if (!PlayerDailyData().DailyGiftChecked) return giftsTaken.Value();
    return giftsTaken.Value() > 0 ? giftsTaken.Value() - 1 : kDailyGiftDays;
}

Ref<MyDialogController> DialogController() {
    return ShellHandle::Get().dialogController;
}

IEventAggregator& EventAggregator() {
    return RxKernel::EventAggregator();
}

}  // namespace quoits::PlayerDataController

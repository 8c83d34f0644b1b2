/*
 * Loads, watches, changes and writes the player's lasting record. Load reads the file, or grants
 * the starting gifts when that fails; once the record stands at its final address, Register
 * subscribes to its values. Rewards and costs go through Claim, which draws the random index,
 * changes the holdings by a signed amount, then counts spending and refreshes badges. IsAffordable
 * tests a price and changes nothing, and Claim does not call it, so the test has to come before a
 * Claim that spends. Changes set a mark, and CheckSave writes a marked record and announces it.
 */
#include "data/player_data.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/events.h"
#include "core/messages.h"
#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "data/record_file.h"
#include "engine/reflect/describe.h"
#include "foundation/dates.h"
#include "foundation/numbers.h"

namespace quoits {

QUOITS_TYPE(PlayerInventory, void, FragmentOfPlane, FragmentOfSupport, BoxInventory, SpecialPlaneFragment,
            SpecialSupportFragment);
QUOITS_TYPE(PlayerAirshipData, void, PlaneData, SupportData);
QUOITS_TYPE(ReactivePlayerData, void, Retry, IsMusicEnable, IsSoundEnable, IsVibrationEnable, CurrentLevel,
            Energy, Gold, Diamond, Medal, Spin, CurrentPlane, CurrentSupport1, CurrentSupport2, StarHuntLevel,
            LevelProgress, LevelProgressBoss, PlayerAirshipData, PlayerInventory, GiveAwayChecker,
            AchievementData, AchievementChecker, ShopPriceStockLifeTime, GalaxyBoxes, SpaceBoxes,
            AdsUnlockPlane, AdsUnlockSupport, DailyGiftChecker, AdsRewardCounter, AdsRewardTaken, AdsTimeTick,
            Subscriptions, BestEndlessWave, FreeEnergyTimeTick, EpochDate, IsEnergyFull, TutorialFinished);

namespace {

using VarnExtensions::AsInt;

constexpr RecordFile kPlayerFile{"PlayerData.json"};

double SecondsNow() {
    return VarnExtensions::TotalSeconds(Use<Clock>().Now());
}

void Add(IntReactiveProperty& holding, int amount) {
    holding.Set(holding.Value() + amount);
}

void Add(IntegerSerializableDictionary& counts, int key, int amount) {
    counts.SetItem(key, counts.Item(key) + amount);
}

// Spins and the two kinds of box have a badge each; a claim of another kind sends nothing.
void RefreshBadgeOf(Quantity claimed) {
    const Subject<NotifyEnum>& badges = *SubjectController::OnNotifyCheckerSubject;
    if (claimed == Quantity::Spin) badges.OnNext(NotifyEnum::Spin);
    if (claimed == Quantity::SpaceBox) badges.OnNext(NotifyEnum::SpaceBox);
    if (claimed == Quantity::GalaxyBox) badges.OnNext(NotifyEnum::GalaxyBox);
}

/// Actions take effect through `ClaimNonPhysicReward`. An ordinary claim lets these pass, and refuses others.
bool IsPassedOver(ProductAction action) {
    return action == ProductAction::AddUndo || action == ProductAction::AddMoreTube ||
           action == ProductAction::Undefined;
}

ArgumentError NotAPrice(const Product& price) {
    return {"not valid {}", EnumName(price.quantity)};
}

/// Owning an airship counts as its first level.
int TotalLevels(const AirshipSerializableDictionary& airships) {
    // Two airships at levels 0 and 3 give 2 + 3 = 5. An empty pointer still counts as owned but
    // adds no levels.
    int total = SizeOf(airships.Keys);
    for (const std::shared_ptr<AirshipData>& airship : airships.Items) total += airship ? airship->Level : 0;
    return total;
}

}  // namespace

int PlayerInventory::GetPlaneFragment(int index) const {
    return index < 0 ? SpecialPlaneFragment : FragmentOfPlane.Item(index);
}

int PlayerInventory::GetSupportFragment(int index) const {
    return index < 0 ? SpecialSupportFragment : FragmentOfSupport.Item(index);
}

PlayerAirshipData::PlayerAirshipData() {
    // Runs for each new record before a file is read into it, so a new player has plane 0 with the
    // defaults of AirshipData.
    PlaneData.SetItem(0, std::make_shared<AirshipData>());
}

std::filesystem::path ReactivePlayerData::FilePath() {
    return kPlayerFile.Path();
}

ReactivePlayerData ReactivePlayerData::Load() {
    ReactivePlayerData record;
    // The setting is held within the campaign: 9500 would pass 9000 levels and a negative number
    // none. Levels passed in this way start with full stars.
    const int unlocked =
        std::clamp(DatabaseLoader::MyGameSettings().unlockAllLevel, 0, LevelLoader::TotalLevel);
    record.LevelProgress.LevelStarList.assign(unlocked, LevelProgress::kMaxStars);

    const bool isNewPlayer = !kPlayerFile.Read(Value::Of(record));
    // Stored and new records both need this, since either must get today's EpochDate and a running
    // energy clock.
    record.Validate();
    if (isNewPlayer) {
        // Not through `Claim`: a badge that it refreshed would ask for the record that is being made.
        for (const Product& gift : DatabaseLoader::InitData().Data)
            record.AddToHoldings(gift.ConvertRandom());
    }
    return record;
}

void ReactivePlayerData::Validate() {
    EpochDate = VarnExtensions::GetEpochDate();
    // No win gives a level more stars, or fewer than none; the level stays passed.
    for (int& stars : LevelProgress.LevelStarList) stars = std::clamp(stars, 0, LevelProgress::kMaxStars);
    // 0 is the value of a field that was never set; without this the wait for free energy would be
    // measured from 1970.
    if (FreeEnergyTimeTick <= 0) ResetTimeTickEnergy();
}

void ReactivePlayerData::Register() {
    // Setting one of these marks the record by itself. Values outside the list, such as Medal,
    // Spin or CurrentLevel, do not, so code that changes them has to call Save. The lambdas
    // capture this, which is why the record has to stay where it is, and a second call of Register
    // would add a second set of subscriptions.
    for (const IntReactiveProperty* watched : {&Energy, &Gold, &Diamond, &CurrentPlane, &CurrentSupport1,
                                               &CurrentSupport2, &IsSoundEnable, &IsMusicEnable}) {
        _subscriptions.Add(watched->Subscribe([this](int) { Save(); }));
    }
    // With a maxEnergy of 30, energy 30 or 35 is full and 29 is not. The limit is read again at
    // each change, so a changed setting takes effect with the next one.
    _subscriptions.Add(Energy.Subscribe(
        [this](int energy) { IsEnergyFull = energy >= DatabaseLoader::MyGameSettings().maxEnergy; }));
    _subscriptions.Add(IsMusicEnable.Subscribe([this](int) {
        if (IsMusicEnable.BoolValue()) {
            RxAudioManager::ResumeMusic();
        } else {
            RxAudioManager::StopMusic();
        }
    }));
    LoadCalculateData();
    _subscriptions.Add(
        PlayerDataController::EventAggregator().GetEvent<RemoteConfigFetchCompleted>().Subscribe(
            [](const auto&) { PlayerDataController::EventAggregator().Publish(RemoteConfigEventLoaded{}); }));
}

void ReactivePlayerData::LoadCalculateData() {
    // The binding follows the order of declaration in PlayerAirshipData: swapping its two fields
    // would still compile, but would exchange the counters of planes and drones. The counters are
    // set, not added to, so a repeated call gives the same result and a stale stored count is
    // replaced.
    const auto& [planes, drones] = PlayerAirshipData;
    AchievementData.SetItem(AsInt(QuestEnum::UnlockAircraft), SizeOf(planes.Keys));
    AchievementData.SetItem(AsInt(QuestEnum::TotalAircraftLevelUpgraded), TotalLevels(planes));
    AchievementData.SetItem(AsInt(QuestEnum::UnlockDrone), SizeOf(drones.Keys));
    AchievementData.SetItem(AsInt(QuestEnum::TotalDroneLevelUpgraded), TotalLevels(drones));
}

void ReactivePlayerData::Save(bool forced) {
    _changed = true;
    if (forced) CheckSave();
}

void ReactivePlayerData::CheckSave() {
    if (!_changed) return;
    // The file is written before the event goes out, so whatever a listener does, this write has
    // already been made.
    kPlayerFile.Write(Value::Of(*this));
    // A listener's error must not keep the other records from being written.
    Guard([] { PlayerDataController::EventAggregator().Publish(PlayerDataChangedEvent{}); });
}

IntReactiveProperty& ReactivePlayerData::GetProperty(PlayerDataEnum playerDataEnum) {
    // The value may be a cast number, as in PlayerDataController::GetProperty: 11 gives Medal,
    // while 7, in the gap before Energy, matches no case and reaches the throw below.
    switch (playerDataEnum) {
        case PlayerDataEnum::IsMusicEnable: return IsMusicEnable;
        case PlayerDataEnum::IsSoundEnable: return IsSoundEnable;
        case PlayerDataEnum::IsVibrationEnable: return IsVibrationEnable;
        case PlayerDataEnum::Gold: return Gold;
        case PlayerDataEnum::Diamond: return Diamond;
        case PlayerDataEnum::CurrentLevel: return CurrentLevel;
        case PlayerDataEnum::Energy: return Energy;
        case PlayerDataEnum::Medal: return Medal;
        case PlayerDataEnum::Spin: return Spin;
        case PlayerDataEnum::CurrentPlane: return CurrentPlane;
        case PlayerDataEnum::CurrentSupport1: return CurrentSupport1;
        case PlayerDataEnum::CurrentSupport2: return CurrentSupport2;
    }
    throw ArgumentOutOfRangeError("playerDataEnum");
}

int ReactivePlayerData::GetInventory(Quantity quantity, int index) const {
    switch (quantity) {
        case Quantity::Gold: return Gold.Value();
        case Quantity::Gem: return Diamond.Value();
        case Quantity::Energy: return Energy.Value();
        case Quantity::Spin: return Spin.Value();
        // The index matters for boxes and for numbered fragments; the other kinds ignore it.
        case Quantity::SpaceBox: return SpaceBoxes.Item(index);
        case Quantity::GalaxyBox: return GalaxyBoxes.Item(index);
        case Quantity::FragmentPlane: return PlayerInventory.FragmentOfPlane.Item(index);
        case Quantity::FragmentSupport: return PlayerInventory.FragmentOfSupport.Item(index);
        case Quantity::FragmentSpecialSupport: return PlayerInventory.SpecialSupportFragment;
        case Quantity::FragmentSpecialPlane: return PlayerInventory.SpecialPlaneFragment;
        case Quantity::Medal: return Medal.Value();
        default: return -1;
    }
}

bool ReactivePlayerData::IsAffordable(const Product& price) const {
    // Tested first, since an unknown number would otherwise reach the default case, where the -1
    // from GetInventory would pass for a mere lack of funds.
    if (!IsEnumerator(price.quantity)) throw ArgumentOutOfRangeError("price.Quantity");
    switch (price.quantity) {
        // These cannot be paid from the holdings, so they are refused quietly, whereas an action
        // given as a price throws.
        case Quantity::IapBuying:
        case Quantity::None:
        case Quantity::Skill:
        case Quantity::GoldBox: return false;
        case Quantity::RequiredAction: throw NotAPrice(price);
        case Quantity::Condition: return IsConditionMet(price);
        // Fragments ask PlayerInventory instead of GetInventory, so that a negative index tests
        // the special fragments.
        case Quantity::FragmentPlane: return PlayerInventory.GetPlaneFragment(price.index) >= price.amount;
        case Quantity::FragmentSupport:
            return PlayerInventory.GetSupportFragment(price.index) >= price.amount;
        default: return GetInventory(price.quantity, price.index) >= price.amount;
    }
}

bool ReactivePlayerData::IsAffordable(Quantity quantity, int amount, int index, int enumInt) const {
    return IsAffordable(Product(quantity, amount, index, enumInt));
}

bool ReactivePlayerData::IsAffordable(const std::vector<Product>& prices) const {
    // An empty list is affordable. The test stops at the first price that fails, so a later one is
    // not examined and cannot throw.
    return std::ranges::all_of(prices, [this](const Product& price) { return IsAffordable(price); });
}

/// In a price it is the index that names the condition.
bool ReactivePlayerData::IsConditionMet(const Product& condition) const {
    switch (static_cast<ProductCondition>(condition.index)) {
        // Stages are numbered from 1 and levels indexed from 0: an amount of 5 asks for the stars
        // at index 4. A level that is passed but holds 0 stars does not meet the condition.
        case ProductCondition::FinishStage: return LevelProgress.GetStar(condition.amount - 1) > 0;
        case ProductCondition::Undefined: throw NotAPrice(condition);
    }
    throw ArgumentOutOfRangeError("price.Index");
}

ClaimedProduct ReactivePlayerData::Claim(const Product& reward, bool save, bool spend) {
    // Drawn once and used for everything that follows, so the holdings, the counters and the
    // returned product agree on the same index.
    const ClaimedProduct claimed = reward.ConvertRandom();
    AddToHoldings(claimed);
    if (spend && claimed.amount < 0) CountSpend(claimed);
    // Comes after the holdings have changed, so that a listener that looks them up finds the new
    // amounts.
    RefreshBadgeOf(claimed.quantity);
    if (save) Save();
    return claimed;
}

std::vector<ClaimedProduct> ReactivePlayerData::Claim(const std::vector<Product>& rewards, bool save) {
    std::vector<ClaimedProduct> claimed;
    claimed.reserve(rewards.size());
    // Each reward is claimed unsaved, and the single Save below marks both the player's and the
    // daily record. With spend off, even a negative amount is left out of the quest counters.
    for (const Product& reward : rewards) claimed.push_back(Claim(reward, /*save=*/false, /*spend=*/false));
    if (save) PlayerDataController::Save();
    return claimed;
}

void ReactivePlayerData::AddToHoldings(const Product& product) {
    const int index = product.index;
    const int amount = product.amount;
    // There is no default case: a kind that is not listed drops out of the switch to the log line,
    // leaving the holdings as they were without an exception.
    switch (product.quantity) {
        case Quantity::Gold: return Add(Gold, amount);
        case Quantity::Gem: return Add(Diamond, amount);
        case Quantity::Energy: return Add(Energy, amount);
        case Quantity::Spin: return Add(Spin, amount);
        case Quantity::Medal: return Add(Medal, amount);
        case Quantity::SpaceBox: return Add(SpaceBoxes, index, amount);
        case Quantity::GalaxyBox: return Add(GalaxyBoxes, index, amount);
        case Quantity::FragmentPlane: return Add(PlayerInventory.FragmentOfPlane, index, amount);
        case Quantity::FragmentSupport: return Add(PlayerInventory.FragmentOfSupport, index, amount);
        case Quantity::FragmentSpecialSupport: PlayerInventory.SpecialSupportFragment += amount; return;
        case Quantity::FragmentSpecialPlane: PlayerInventory.SpecialPlaneFragment += amount; return;
        case Quantity::RequiredAction:
            if (!IsPassedOver(product.Action())) throw ArgumentOutOfRangeError("reward.Action");
            return;
        // These are accepted and add nothing, so a list of rewards that contains one can still be
        // claimed.
        case Quantity::IapBuying:
        case Quantity::Condition:
        case Quantity::None:
        case Quantity::Skill:
        case Quantity::GoldBox: return;
    }
    Log::Error("Not define claim for this reward{}", EnumName(product.quantity));
}

void ReactivePlayerData::CountSpend(const Product& spent) {
    if (!spent.IsCurrency()) return;
    // Amounts are negative here: 50 gold spent arrives as -50 and adds 50 to SpendGold. A currency
    // other than gold counts as gems.
    const int counter = AsInt(spent.quantity == Quantity::Gold ? QuestEnum::SpendGold : QuestEnum::SpendGem);
    Add(AchievementData, counter, -spent.amount);
    // The controller marks the daily record as soon as it loads it, so this change needs no Save
    // of its own.
    Add(PlayerDataController::PlayerDailyData().DailyQuestData, counter, -spent.amount);
}

bool ReactivePlayerData::ClaimNonPhysicReward(const Product& product) const {
    if (product.Action() == ProductAction::Undefined) return false;
    SubjectController::OnProductEvent->OnNext(product);
    return true;
}

int ReactivePlayerData::SecondFromFreeEnergyTimeTick() const {
    // Part seconds are dropped: 90.7 gives 90. The result turns negative if the clock is set back
    // to well before the stored moment.
    return TruncateToInt(SecondsNow() - FreeEnergyTimeTick);
}

void ReactivePlayerData::ResetTimeTickEnergy() {
    FreeEnergyTimeTick = SecondsNow();
}

}  // namespace quoits

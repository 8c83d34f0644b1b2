/*
 * Feeds arbitrary text to the game as one of its stored files, and checks that what the game makes
 * of it is usable and survives being written again. The record and settings targets put the input
 * alone in the data folder and restart the engine on it; the saved game goes through the settings
 * of a game that is already launched. `Check` states what must hold whatever the input was, while
 * results given to `std::ignore` are computed to see that reading them does not fail.
 */
#include <cmath>
#include <set>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "data/periodic_data.h"
#include "data/player_data.h"
#include "data/player_data_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "foundation/dates.h"
#include "fuzz/fuzz_targets.h"
#include "game_support/rule_oracle.h"
#include "gameplay/game_root.h"
#include "gameplay/held_boosters.h"
#include "gameplay/sorting_game_board.h"
#include "playtest/game_state.h"
#include "puzzle/board.h"

namespace quoits {
namespace {

const std::string kSettings(StoredSettings::kFileName);

/// Every stored dictionary in a record's JSON has one item for each key, and no key twice.
void CheckDictionaries(const Json& json) {
    if (json.is_object() && json.contains("Keys") && json.contains("Items")) {
        const Json& keys = json.at("Keys");
        Check(keys.size() == json.at("Items").size(), "a dictionary has as many items as keys");
        // The set drops repeats: keys of [1, 2, 1] leave 2 distinct ones out of 3, and the check
        // fails.
        std::set<int> distinct;
        for (const Json& key : keys) distinct.insert(key.get<int>());
        Check(distinct.size() == keys.size(), "a dictionary has no key twice");
    }
    // Iterating over a JSON object visits its values, so dictionaries nested in objects and arrays
    // are both reached. A plain number or string ends the recursion.
    if (json.is_structured()) {
        for (const Json& member : json) CheckDictionaries(member);
    }
}

/// Written as its file is and read back, the record is the same.
template <class Record>
void CheckRoundTrip(Record& record) {
    // The two texts are compared, not the two records, so a record type needs no equality of its
    // own, and a member that is not written is not compared.
    const std::string text = WriteJson(Value::Of(record));
    Record again;
    ReadJsonText(text, Value::Of(again));
    Check(WriteJson(Value::Of(again)) == text, "a record written and read back is the same");
    CheckDictionaries(ParseJson(text));
}

/// An engine without scenes that starts on a data folder of that file alone.
void StartOn(FuzzedGame& game, const std::string& file, std::string_view input) {
    game.TheDisk().SetFiles({{file, std::string(input)}});
    game.Restart();
}

// For targets whose feed function restarts the engine itself.
void PrepareNothing(FuzzedGame&) {}

void FeedPlayerData(FuzzedGame& game, std::string_view input) {
    StartOn(game, "PlayerData.json", input);
    ReactivePlayerData& record = PlayerDataController::PlayerData();

    const std::vector<int>& stars = record.LevelProgress.LevelStarList;
    Check(SizeOf(stars) <= LevelLoader::TotalLevel, "no more levels are passed than the campaign has");
    Check(std::ranges::all_of(stars, [](int star) { return star >= 0 && star <= LevelProgress::kMaxStars; }),
          "a passed level has 0 to 3 stars");
    // Zero, a negative number, an infinity and NaN all fail here.
    Check(std::isfinite(record.FreeEnergyTimeTick) && record.FreeEnergyTimeTick > 0,
          "the energy clock has started");
    std::ignore = record.SecondFromFreeEnergyTimeTick();
    std::ignore = record.LevelProgress.TotalStar().Value();
    // The bound is inclusive, so the level just after the last passed one is asked for too: two
    // entries give levels 0, 1 and 2, and ten entries give 0 to 3.
    for (int level = 0; level <= SizeOf(stars) && level < 4; ++level) {
        std::ignore = record.LevelProgress.GetStar(level);
        std::ignore = record.LevelProgress.IsIndicated(level, SizeOf(stars));
    }
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Quantity>>(
        [&](auto quantity) { std::ignore = record.GetInventory(quantity.value, 0); });
    std::ignore = PlayerDataController::PlayerDailyData().GetCurrentAchievement();
    // Coming last, the round trip also covers whatever the calls above have changed in the record.
    CheckRoundTrip(record);
}

void FeedDailyData(FuzzedGame& game, std::string_view input) {
    StartOn(game, "PlayerDailyData.json", input);
    // Records are made on first use, so the stored date is set to today's before this one is asked
    // for. It has to follow `StartOn`, which clears the data folder of all but the input.
    PlayerDataController::SetLastEpochDate(VarnExtensions::GetEpochDate());
    ReactivePlayerDailyData& record = PlayerDataController::PlayerDailyData();

    Check(record.OnlineGiftStep >= 0, "no fewer than no online gifts are taken");
    std::ignore = record.FinishOnlineGift();
    std::ignore = record.GetCurrentDailyQuest();
    std::ignore = record.GetCurrentAchievement();
    CheckRoundTrip(record);
}

void FeedWeeklyData(FuzzedGame& game, std::string_view input) {
    StartOn(game, "PlayerWeeklyData.json", input);
    PlayerDataController::SetLastEpochWeek(VarnExtensions::GetEpochWeek());
    CheckRoundTrip(PlayerDataController::PlayerWeeklyData());
}

/// What the settings hold for `key`, in each of the forms that it can be read.
std::string Reading(const std::string& key) {
    // With the four forms joined in one text, a single comparison catches a change in any of them,
    // such as a number that comes back as a string.
    return fmt::format("{} {} {} {}", StoredSettings::HasKey(key), StoredSettings::GetInt(key, -7),
                       StoredSettings::GetFloat(key, -7.5F), StoredSettings::GetString(key, "absent"));
}

void FeedSettings(FuzzedGame& game, std::string_view input) {
    StartOn(game, kSettings, input);
    std::ignore = HeldBoosters::All();
    std::ignore = PlayerDataController::LastEpochDate();

    // Stays an empty object when the input is not JSON. No readings are compared then, but the
    // settings must still be writable.
    Json members = Json::object();
    try {
        members = ParseJson(input);
    } catch (const FormatError&) {
    }
    std::vector<std::pair<std::string, std::string>> readings;
    if (members.is_object()) {
        // Taken before the first change to the settings, so these readings show what the input
        // alone gives.
        for (const auto& [key, value] : members.items()) readings.emplace_back(key, Reading(key));
    }

    // Whatever was read must come back the same from the file that the next change writes.
    StoredSettings::SetString("Written", "again");
    const std::string written = game.TheDisk().Content(kSettings);
    Check(ParseJson(written).is_object(), "the settings are written as a JSON object");
    // Starting again on the written text makes the readings below come from the file and not from
    // memory.
    StartOn(game, kSettings, written);
    Check(StoredSettings::GetString("Written") == "again", "a setting that was written is read back");
    for (const auto& [key, reading] : readings) {
        // The input may hold a "Written" of its own, which the change above has replaced.
        if (key != "Written")
            Check(Reading(key) == reading, "a setting reads the same once it is written again");
    }
}

/// The rings on each tower that is laid out, bottom first.
std::vector<std::vector<int>> LaidOut(const Level& state, bool spareGranted) {
    // The last input is the spare tower: six inputs make five towers until it is granted.
    const int count = SizeOf(state.inputs) - (spareGranted ? 0 : 1);
    std::vector<std::vector<int>> towers;
    // No inputs and no grant make the count -1, which `reserve` would take for a huge size.
    towers.reserve(std::max(count, 0));
    for (int tower = 0; tower < count; ++tower) towers.push_back(RingsOf(At(state.inputs, tower)));
    return towers;
}

void PrepareSavedGame(FuzzedGame& game) {
    game.Launch();
}

void FeedSavedGame(FuzzedGame&, std::string_view input) {
    SortingGameBoard& board = *GameRoot::Instance->board;
    // Stored as the value of a setting, the input reaches the reader of saved games without having
    // to be a valid settings file.
    StoredSettings::SetString(SortingGameBoard::kSavedGameKey, input);
    const std::optional<GameData> game = board.SavedGame();
    if (!game) return;

    Check(FromJson<GameData>(ToJson(*game)) == *game, "a saved game written and read back is the same");
    // Undo and retry lead back along the history.
    for (int move = 0; move < SizeOf(game->states); ++move) {
        // With states A and B, the pairs compared are start to A and A to B. An empty history has
        // nothing to compare.
        const Level& before = move == 0 ? game->startState : At(game->states, move - 1);
        Check(OracleFindsOneMove(LaidOut(before, game->moreTubeAdded),
                                 LaidOut(At(game->states, move), game->moreTubeAdded)),
              "each board of the history follows from the one before by a move");
    }
    // A start goes on to the next level instead.
    if (game->won) return;
    board.CurrentGameData = game;
    board.InitData(game->GetLastState());
    const GameState state = ReadGameState();
    Check(puzzle::Board(state.towers).IsValid(), "a board holds four rings of each colour on it");
    const std::vector<ArrayInt>& saved = game->GetLastState().inputs;
    Check(SizeOf(state.towers) == SizeOf(saved) - (game->moreTubeAdded ? 0 : 1),
          "the spare tower is laid out once it has been granted");
    for (int tower = 0; tower < SizeOf(state.towers); ++tower) {
        // The check on the number of towers comes first, and keeps this index within the saved
        // ones.
        Check(At(state.towers, tower) == RingsOf(At(saved, tower)),
              "a tower holds the rings it was saved with");
    }
}

}  // namespace

const FuzzTarget kPlayerDataTarget{"player_data", PrepareNothing, FeedPlayerData};
const FuzzTarget kDailyDataTarget{"daily_data", PrepareNothing, FeedDailyData};
const FuzzTarget kWeeklyDataTarget{"weekly_data", PrepareNothing, FeedWeeklyData};
const FuzzTarget kSettingsTarget{"settings", PrepareNothing, FeedSettings};
const FuzzTarget kSavedGameTarget{"saved_game", PrepareSavedGame, FeedSavedGame};

}  // namespace quoits

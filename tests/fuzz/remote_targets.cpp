/*
 * Feeds arbitrary text to the running game as remote values, whole or as a single member, and has
 * the code that reads them act on it: levels, cross-app tiles and reminders. `PrepareGame`
 * launches the game and marks the remote values as ready. A feed then writes the input to the
 * stored file, or serves it over the test's network through `Fetch`, and calls the readers. Feeds
 * do not put the old values back, and `LoadCrossApp` launches the game again once the places for
 * tiles are used up.
 */
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "engine/ports/assets.h"
#include "engine/ports/remote_values.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"
#include "engine/text/format.h"
#include "fuzz/fuzz_targets.h"
#include "gameplay/game_root.h"
#include "gameplay/level.h"
#include "gameplay/sorting_game_board.h"
#include "platform/services/http_remote_values.h"
#include "platform/services/notification_file.h"
#include "playtest/game_state.h"
#include "puzzle/board.h"
#include "services/analytics_controller.h"
#include "services/cross_app.h"
#include "services/cross_app_tile.h"
#include "services/notification_system.h"
#include "services/remote_config.h"

namespace quoits {
namespace {

/// The main level list, as shipped.
const std::vector<SerializedLevel>& ListedLevels() {
    // Parsed on the first call and kept. It is the baseline that tells a replaced level from a
    // shipped one.
    static const auto list = FromJson<LevelCollection>(Use<Assets>().Read("levels.json")).levels;
    return list;
}

/// Has the game fetch `body` as its remote values and put them in force, as a start does.
void Fetch(FuzzedGame& game, std::string body) {
    // The answer is in place before the fetch begins, so that the one poll below can deliver it.
    game.TheNetwork().Serve(std::string(FuzzedGame::kRemoteValuesAddress),
                            {.status = 200, .body = std::move(body)});
    // The callback holds this local by reference, so it has to run before the function returns;
    // the check after the poll makes sure that it has.
    std::optional<RemoteValues::Outcome> outcome;
    Use<RemoteValues>().Fetch([&outcome](RemoteValues::Outcome ended) { outcome = ended; });
    game.TheNetwork().Poll();
    Check(outcome.has_value(), "a fetch ends once the answer is there");
    if (*outcome == RemoteValues::Outcome::Completed) Use<RemoteValues>().Activate();
}

/// Remote values of one member, which holds `text`.
std::string Member(std::string_view key, std::string_view text) {
    // The inner pair starts with a string, so nlohmann makes an object of it, with `text` as a
    // quoted value. By default `dump` throws on bytes that are not UTF-8; `replace` puts a
    // substitute character there, so arbitrary input gets through.
    return Json{{key, text}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Every value in each of the forms that a reader may ask for.
std::vector<std::string> ReadEveryValue() {
    std::vector<std::string> readings;
    // The readings follow the order of the enumerators, so two results can be compared as whole
    // lists.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<RemoteConfigKey>>([&](auto key) {
        const RemoteValue value = RemoteConfigController::GetValue(key.value);
        readings.push_back(fmt::format("{} {} {} {}", value.BooleanValue(), value.LongValue(),
                                       value.DoubleValue(), value.StringValue()));
    });
    return readings;
}

/// The board of a new game at that level, as a start lays it out.
void CheckLaidOut(const SerializedLevel& level) {
    SortingGameBoard& board = *GameRoot::Instance->board;
    // The game is put in place first, as the next line lays the board out from its last state.
    board.CurrentGameData.emplace(level.ToLevel());
    board.InitData(board.Game().GetLastState());
    const GameState state = ReadGameState();
    // `data` is one flat list of cells: at a height of 4, 20 cells make 5 towers. The spare tower
    // is not granted and does not count.
    Check(SizeOf(state.towers) == SizeOf(level.data) / kTowerHeight, "each tower of the level is laid out");
    Check(puzzle::Board(state.towers).IsValid(), "a level holds four rings of each colour on it");
}

/// Has the levels that the replacements name built, and checks the board of each replacement that is taken.
void BuildReplacedLevels(std::string_view text) {
    // Comes first, so that `GetLevel` below answers from the values now in force.
    GameRoot::Instance->LoadRemoteConfig();
    std::vector<SerializedLevel> replacements;
    try {
        // Parsed here as well to learn which ids the text names. Unreadable text names none, and
        // the loop has nothing to do.
        replacements = FromJson<LevelCollection>(text).levels;
    } catch (const FormatError&) {
    }
    constexpr int kMostLevels = 8;
    for (int checked = 0; const SerializedLevel& replacement : replacements) {
        // An id outside the list is skipped before it is counted, so the limit of 8 is spent on
        // listed ids. An id named twice counts twice.
        if (!HasIndex(ListedLevels(), replacement.id) || ++checked > kMostLevels) continue;
        const SerializedLevel level = GameRoot::Instance->GetLevel(replacement.id);
        // Data that differs from the shipped level shows that a replacement was taken. Equal data
        // brings no new board to check.
        if (level.data != At(ListedLevels(), replacement.id).data) CheckLaidOut(level);
    }
}

/// The tiles in the first second, with no wait between them, so that no timer outlives the input.
void LoadCrossApp(FuzzedGame& game) {
    CrossAppAdvertising& advertising = *CrossAppAdvertising::Instance;
    advertising.timeWait = 0;
    try {
        advertising.StartLoading();
    } catch (const FormatError&) {
        // A value that cannot be read is an accepted outcome, and no tiles are waited for.
        return;
    }
    constexpr double kTilesAndTheirFirstFrames = 1.2;
    game.Wait(kTilesAndTheirFirstFrames);
    // Each tile takes a place of its own until the run ends. The run starts again once they are taken.
    const auto& places = advertising.crossAppManager->remoteAdsViews;
    // One inactive place is enough to go on with the same run.
    if (std::ranges::all_of(places, [](const auto& place) { return place->Object().IsActive(); })) {
        game.Restart();
        game.Launch();
        *AnalyticsController::RemoteReady = true;
    }
}

/// What the game reads of the remote values, once they have changed.
void UseEveryValue(FuzzedGame& game) {
    std::ignore = ReadEveryValue();
    BuildReplacedLevels(RemoteConfigController::GetValue(RemoteConfigKey::replace_level).StringValue());
    NotificationSystem::instance->GetNotificationData();
    CrossAppAdvertising::Instance->crossAppManager->OnShow();
    // Last, because it may restart the game and so replace the instances used above.
    LoadCrossApp(game);
}

void PrepareGame(FuzzedGame& game) {
    // An input may name any address for a picture, so the network has a small PNG to give wherever
    // it is asked.
    game.TheNetwork().ServeAnywhere(
        {.status = 200, .body = Texture({160, 32}, {0.2F, 0.6F, 0.9F, 1}).ToPng()});
    game.Launch();
    *AnalyticsController::RemoteReady = true;
}

void FeedStoredValues(FuzzedGame& game, std::string_view input) {
    Use<Storage>().Write(HttpRemoteValues::kFileName, std::string(input));
    // The file is written before the reset, which makes the game take its values from the data
    // folder again.
    Use<RemoteValues>().Reset();
    UseEveryValue(game);
}

void FeedFetchedValues(FuzzedGame& game, std::string_view input) {
    Fetch(game, std::string(input));
    const std::vector<std::string> fetched = ReadEveryValue();
    Use<RemoteValues>().Reset();
    // This also has to hold after a fetch that did not complete: the values from before it are
    // then compared with their stored copy.
    Check(ReadEveryValue() == fetched, "the values in force read the same from the data folder");
    UseEveryValue(game);
}

void FeedReplaceLevel(FuzzedGame& game, std::string_view input) {
    Fetch(game, Member("replace_level", input));
    BuildReplacedLevels(input);
}

void FeedCrossAppData(FuzzedGame& game, std::string_view input) {
    Fetch(game, Member("cross_app_data", input));
    LoadCrossApp(game);
}

void FeedNotificationsValue(FuzzedGame& game, std::string_view input) {
    Fetch(game, Member("notifications_value", input));
    NotificationSystem& notifications = *NotificationSystem::instance;
    notifications.GetNotificationData();
    NotificationSystem::CancelAllNotification();
    notifications.SetupNewNotification();
    // Parsing is a check in itself, as it raises an error if the file is not JSON. An empty list
    // passes.
    const Json schedule = ParseJson(Use<Storage>().Read(NotificationFile::kFileName).content);
    Check(schedule.is_array(), "the reminders are written as a list");
}

void FeedIgnoreList(FuzzedGame& game, std::string_view input) {
    Fetch(game, Member("app_sku_ignore_list", input));
    const CrossAppManager& manager = *CrossAppAdvertising::Instance->crossAppManager;
    manager.OnShow();
    // Read back and not taken from the input, since `Member` may have replaced bytes. The names
    // below are views into this string, so it has to outlive them.
    const std::string list =
        RemoteConfigController::GetValue(RemoteConfigKey::app_sku_ignore_list).StringValue();
    const std::vector<std::string_view> names = Split(list, ',');
    for (const Ref<LocalCrossAppItemView>& tile : manager.localAdsViews) {
        const bool named = std::ranges::find(names, EnumName(tile->appData.sku)) != names.end();
        // Two booleans that must differ: a tile is either shown and not named, or named and
        // hidden.
        Check(tile->Object().IsActive() != named, "a local tile is shown unless the list names it");
    }
}

}  // namespace

const FuzzTarget kStoredRemoteValuesTarget{"remote_values", PrepareGame, FeedStoredValues};
const FuzzTarget kFetchedRemoteValuesTarget{"fetched_remote_values", PrepareGame, FeedFetchedValues};
const FuzzTarget kReplaceLevelTarget{"replace_level", PrepareGame, FeedReplaceLevel};
const FuzzTarget kCrossAppDataTarget{"cross_app_data", PrepareGame, FeedCrossAppData};
const FuzzTarget kNotificationsValueTarget{"notifications_value", PrepareGame, FeedNotificationsValue};
const FuzzTarget kIgnoreListTarget{"app_sku_ignore_list", PrepareGame, FeedIgnoreList};

}  // namespace quoits

/*
 * Damages the files that a game under way has written, and has the game read them again. The
 * fixture plays three moves and keeps the disk's files in `sound`; MutatedFile makes a damaged
 * copy of one of them from a target and a seed. The first test hands such copies to the loaders
 * through Load, while the second launches a whole game from each and plays it to the next level.
 * Errors in the log are allowed and counted, but exceptions and failed checks are not.
 */
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "data/player_data_controller.h"
#include "engine/ports/network.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "engine/render/drawable.h"
#include "game_support/service_support.h"
#include "gameplay/game_root.h"
#include "gameplay/held_boosters.h"
#include "gameplay/ring_sort_board.h"
#include "platform/services/http_remote_values.h"
#include "platform/services/pending_calls.h"
#include "reliability/mutator.h"
#include "reliability/trial_test.h"
#include "services/cross_app.h"
#include "services/remote_config.h"

namespace quoits {
namespace {

constexpr int kLevel = 4;
constexpr std::string_view kConfigAddress = "https://example.org/config";
const std::string kSettings(StoredSettings::kFileName);
const std::string kRemote(HttpRemoteValues::kFileName);

constexpr std::string_view kRemoteValues = R"({
    "policy_url": "https://example.org/policy", "start_level_show_interstitial": 2, "interstitial_time_gap": 30,
    "show_interstitial_on_start": true, "time_wait_interstitial_on_start": 3, "notify_day_title_value": "Quoits",
    "notifications_value": {"notifications": [{"title": "Rings", "content": "They wait"}]},
    "game_play_level_logevent_name_value": 256, "level_show_cross_app": 1, "app_sku_ignore_list": "a,b",
    "display_list_view_ads": true, "game_play_retry_help": 5, "game_play_popup_rate_value": true,
    "game_play_level_pass_to_rate_value": 5,
    "replace_level": {"levels": [{"id": 5, "data": [7,7,7,8, 8,8,8,7, 0,0,0,0]}, {"id": 6, "data": [1,1,0,0, 1,1,0,0]}]},
    "cross_app_data": "{\"list_view_ads\": [{\"app_name\": \"Skittles\", \"store_link\": \"https://example.org/skittles\", \"type_app\": \"game\", \"img_link\": \"https://example.org/sheet\", \"total_frame\": 20}]}"
})";

/// A file of the data folder, or a JSON text that one of its members holds.
struct Target {
    std::string file;
    // The member's value is a string with JSON inside. It is damaged within that string, so the
    // file around it still parses and the damage reaches the inner parser.
    std::string member;

    std::string Name() const { return member.empty() ? file : member; }
};

const Target kTargets[] = {{"PlayerData.json"},        {"PlayerDailyData.json"},
                           {"PlayerWeeklyData.json"},  {kSettings},
                           {kSettings, "SavedGame"},   {kRemote},
                           {kRemote, "cross_app_data"}};

/// Keeps mutated addresses off the real network: it serves the remote values, and a tile sheet anywhere else.
class CannedNetwork final : public Network {
public:
    bool HasRequestInFlight() const override { return false; }
    void WaitForAnswers() override {}
    void Poll() override { _answers.Run(); }
    void Reset() override { _answers.Clear(); }

    std::string remoteValues{kRemoteValues};

private:
    void Send(std::string address, Preparation prepare, Callback onDone) override {
        HttpResponse response{200, address == kConfigAddress ? remoteValues : _sheet};
        Prepare(response, prepare);
        // The answer waits in `_answers` until Poll, so a caller of Send never has its callback
        // run before Send returns. The response is moved into the task because the local one is
        // gone by then.
        _answers.Post([response = std::move(response), onDone]() mutable { onDone(response); });
    }

    std::string _sheet = TileSheet(20);
    PendingCalls _answers;
};

/// Damages the files of a game that is under way. Error lines are in order here.
class MutationTest : public TrialTest {
protected:
    MutationTest() {
        AddAsset("services.json", ServicesFetchingFrom(kConfigAddress));
        LaunchAt(kLevel);
        coach.Study(StartTowers());
        for (int moves = 0; moves < 3; ++moves) {
            const puzzle::Move move = coach.NextMove(State().towers).value();
            Move(move.from, move.to);
        }
        // Gives the saves and the fetched values time to reach the disk. `sound` has to hold every
        // file named in kTargets, since MutatedFile looks them up with at().
        Wait(4);
        sound = TheDisk().Files();
    }

    /// The whole file that the target stands in.
    std::string MutatedFile(const Target& target, int seed) const {
        // The dice start from the seed alone, so a target and a seed name the same damage again as
        // long as `sound` is the same.
        Dice dice(seed);
        if (target.member.empty()) return Mutated(sound.at(target.file), dice);
        Json file = Json::parse(sound.at(target.file));
        Json& member = file.at(target.member);
        member = Mutated(member.get<std::string>(), dice);
        // The damaged text may hold bytes that are not UTF-8, on which dump() throws by default.
        // With `replace` they become replacement characters and the file can be written.
        return file.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Has the game read the file, as it would at a start.
    void Load(const Target& target, const std::string& content) {
        // Name() equals kSettings only when the whole file is the target; for the saved game it is
        // "SavedGame", which is handled below.
        if (target.Name() == kSettings) return LoadSettings(content);
        // The loaders below work on a running game. Where there is none, as after a fresh start,
        // one is launched from sound files first.
        if (!GameRoot::Instance) LaunchWith(kSettings, sound.at(kSettings));
        if (target.member == "SavedGame") return LoadSavedGame(Json::parse(content).at(target.member));

        Use<Storage>().Write(target.file, content);
        if (target.file == kRemote) return LoadRemoteValues();
        // Turning the record back into JSON visits the values that were loaded, and so goes
        // further than parsing the file. The text itself is not needed.
        if (target.file == "PlayerData.json") ToJson(ReactivePlayerData::Load());
        if (target.file == "PlayerDailyData.json") ToJson(ReactivePlayerDailyData::Load());
        if (target.file == "PlayerWeeklyData.json") ToJson(ReactivePlayerWeeklyData::Load());
    }

    void LaunchWith(const std::string& file, const std::string& content) {
        StartTrial(0);
        TheDisk().SetFiles(sound);
        // The damaged file goes on top of the sound ones, so it must be put after SetFiles, which
        // would otherwise bring the sound one back.
        TheDisk().Put(file, content);
        // The server sends what the remote file holds. When that is the damaged file, the fetch
        // repeats the damage instead of replacing it with sound values.
        _network.remoteValues = TheDisk().Content(kRemote);
        Launch();
    }

    void ExpectAPlayableGame() {
        // Long enough for a promoted tile to load, and for the records to be written again.
        Wait(3.5);
        ReturnToBoard();
        // Opens the pause and the settings and gathers what they would draw, so that a value which
        // only harms these screens is met too.
        Press("btn_Pause");
        Press("btn_show_popup_Setting");
        Wait(0.5);
        DrawList list;
        Drawing::Collect(list);
        ReturnToBoard();
        RetryAndWin();
    }

    MemoryDisk::Snapshot sound;

private:
    /// They are read once in a run, and what is written back must be fit to read.
    void LoadSettings(const std::string& content) {
        StartAfresh();
        TheDisk().Put(kSettings, content);
        // Reads the settings before anything is written, so that the write below starts from what
        // was made of the damaged file.
        HeldBoosters::All();
        StoredSettings::SetString("Written", "again");
        EXPECT_EQ(ParseJson(TheDisk().Content(kSettings)).at("Written"), "again");
    }

    static void LoadSavedGame(const std::string& text) {
        StoredSettings::SetString(SortingGameBoard::kSavedGameKey, text);
        // Turning a damaged game down is a fair answer. Only one that is accepted has to give a
        // valid board.
        if (const std::optional<GameData> game = TheBoard().SavedGame()) {
            TheBoard().CurrentGameData = game;
            TheBoard().InitData(game->GetLastState());
            EXPECT_TRUE(puzzle::Board(State().towers).IsValid());
        }
    }

    static void LoadRemoteValues() {
        Use<RemoteValues>().Reset();
        // Each key is read as all four types, whichever one it is meant for, since damage can put
        // any type under any key.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<RemoteConfigKey>>([](auto key) {
            const RemoteValue value = RemoteConfigController::GetValue(key.value);
            std::ignore =
                std::tuple(value.BooleanValue(), value.LongValue(), value.DoubleValue(), value.StringValue());
        });
        GameRoot::Instance->LoadRemoteConfig();
        // kLevel + 1 is 5, an id that kRemoteValues lists under `replace_level`, so the replaced
        // levels are in play here.
        GameRoot::Instance->GetLevel(kLevel + 1);
        Guard([] { CrossAppAdvertising::Instance->StartLoading(); });
    }

    // Member initialisers run before the constructor's body, so this network is in place when
    // LaunchAt starts the game.
    CannedNetwork& _network = ThePorts().Provide<Network, CannedNetwork>();
};

int Mutations() {
    return TrialSetting("QUOITS_MUTATIONS", 1400);
}

TEST_F(MutationTest, LoadersNeitherCrashNorHang) {
    for (const Target& target : kTargets) {
        // The mutations are shared out evenly: with 1400 and seven targets, each gets 200. Each
        // target starts again from the first seed.
        for (int seed = FirstSeed(); tally[target.Name()] * std::ssize(kTargets) < Mutations(); ++seed) {
            const std::string content = MutatedFile(target, seed);
            SCOPED_TRACE(fmt::format("QUOITS_SEED={}, {}: {:.3000}", seed, target.file, content));
            ASSERT_NO_THROW(Load(target, content));
            ++tally[target.Name()];
            if (!TakeErrors().empty()) ++tally[target.Name() + " with an error line"];
            if (HasFailure()) return;
        }
        // Ends the game that has taken in this target's damage, so that the next target does not
        // inherit it.
        StartAfresh();
    }
}

TEST_F(MutationTest, AGameThatStartsFromOneCanBePlayedToTheNextLevel) {
    constexpr int kMutationsPerGame = 200;
    for (int seed = FirstSeed(); tally["games"] * kMutationsPerGame < Mutations(); ++seed, ++tally["games"]) {
        // Seeds in a row go through the targets in turn, so the seven games of the default 1400
        // mutations damage each target once.
        const Target& target = kTargets[seed % std::size(kTargets)];
        const std::string content = MutatedFile(target, seed);
        SCOPED_TRACE(fmt::format("QUOITS_SEED={}, {}: {:.3000}", seed, target.file, content));
        ASSERT_NO_THROW(LaunchWith(target.file, content));
        EXPECT_NO_THROW(ExpectAPlayableGame());
        if (!TakeErrors().empty()) ++tally["games with an error line"];
    }
}

}  // namespace
}  // namespace quoits

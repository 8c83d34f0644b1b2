#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "reliability/playtest_process.h"
#include "reliability/trial.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

constexpr int kMoves = 40;

std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

Json Ask(PlaytestProcess& game, std::string_view command) {
    game.Send(command);
    return game.Receive();
}

// The real program, with its disk writer, its rasterising threads and its network thread all at work: rings
// move and are saved, the remote values and a promoted tile come from a server, frames are drawn and the
// game is paused. Under ThreadSanitizer a race ends the program with a report in its log.
TEST(ThreadsTest, APlayWithSavesDrawingsAndFetchesEndsCleanly) {
    HttpServer server;
    server.Serve("/sheet", ContentOf("tests/fuzz/promotion_icon/seeds/sheet.png"));
    const Json tiles{{"list_view_ads",
                      {{{"app_name", "Skittles"},
                        {"store_link", "https://example.org/skittles"},
                        {"img_link", server.Address("/sheet")},
                        {"total_frame", 20}}}}};
    server.Serve("/config", Json{{"cross_app_data", tiles.dump()}, {"level_show_cross_app", 1}}.dump());
    const TempFolder assets;
    assets.Write(
        "services.json",
        Json{{"remoteConfigUrl", server.Address("/config")}, {"ads", {{"interstitial", false}}}}.dump());
    // Past the first level, whose guide accepts only the taps that it shows.
    const TempFolder data;
    data.Write("PlayerData.json", R"({"CurrentLevel": {"value": 4}})");
    const TempFolder logs;
    const std::filesystem::path log = logs.Path() / "playtest.log";

    PlaytestProcess game({"--data", data.Path(), "--assets", assets.Path(), "--date", "2026-03-02T12:00:00"},
                         log);
    Json state = Ask(game, "wait 2");
    Dice dice(1);
    std::vector<puzzle::Move> moves;
    for (int move = 0; move < kMoves; ++move) {
        if (state.at("won") == true) {
            Ask(game, "tap btn_NextGame");
            state = Ask(game, "wait 1");
            continue;
        }
        puzzle::Board(state.at("towers").get<puzzle::Towers>()).ListUsefulMoves(moves);
        if (moves.empty()) {
            state = Ask(game, "tap btn_Retry");
            continue;
        }
        const puzzle::Move chosen = dice.Pick(moves);
        Ask(game, fmt::format("tower {}", chosen.from));
        Ask(game, fmt::format("tower {}", chosen.to));
        state = Ask(game, "wait 0.3");
        if (move % 10 == 0) Ask(game, fmt::format("shot {}", (logs.Path() / "frame.png").string()));
        if (move % 15 == 0) {
            Ask(game, "focus off");
            state = Ask(game, "focus on");
        }
    }
    Ask(game, "wait 3.5");
    EXPECT_EQ(game.Quit(), 0) << ContentOf(log);
    EXPECT_THAT(ContentOf(log), testing::Not(testing::HasSubstr("ThreadSanitizer")));
    EXPECT_THAT(server.Requests(), testing::IsSupersetOf({"/config", "/sheet"}));
}

}  // namespace
}  // namespace quoits

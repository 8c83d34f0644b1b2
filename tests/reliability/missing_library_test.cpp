#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "reliability/playtest_process.h"
#include "support/http_server.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The package only recommends libcurl. Without it, a configured remote address is said once in the log, the
// fetch fails as a fetch may, and the game plays on. The program is given a libcurl that will not load,
// ahead of the system's.
TEST(MissingLibraryTest, WithoutLibcurlTheGameSaysSoOnceAndPlaysOn) {
    HttpServer server;
    server.Serve("/config", "{}");
    const TempFolder assets;
    assets.Write("services.json", Json{{"remoteConfigUrl", server.Address("/config")}}.dump());
    const TempFolder libraries;
    libraries.Write("libcurl.so.4", "");
    const TempFolder data;
    const TempFolder logs;
    const std::filesystem::path log = logs.Path() / "playtest.log";

    const ScopedVariable searched("LD_LIBRARY_PATH", libraries.Path().c_str());
    PlaytestProcess game({"--data", data.Path(), "--assets", assets.Path()}, log);
    game.Send("wait 3");
    const Json state = game.Receive();
    EXPECT_EQ(game.Quit(), 0);

    std::ifstream lines(log);
    std::vector<std::string> said;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("libcurl") != std::string::npos) said.push_back(line);
    }
    ASSERT_EQ(said.size(), 2U) << testing::PrintToString(said);
    EXPECT_THAT(said[0], HasSubstr("[warning] nothing can be fetched without libcurl: "));
    EXPECT_EQ(said[1], "[warning] no remote values: libcurl cannot be loaded");
    EXPECT_EQ(state.at("screen"), "PlayScreen");
    EXPECT_EQ(state.at("errors"), 0);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

}  // namespace
}  // namespace quoits

/*
 * Runs the engine with a disk in memory and a local server to check what happens to settings and
 * answers when saving fails, the engine is minimised or it is restarted.
 */
#include "engine/ports/stored_settings.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PortsTest = EngineTest;

TEST_F(PortsTest, APauseSilencesTheSoundAndTriesAFailedSaveAgain) {
    TheDisk().Inject(MemoryDisk::Fault::FailOnce);
    StoredSettings::SetInt("level", 2);
    Frames(5);
    // Five frames pass, yet the failure is logged once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("saving failed")));

    // The injected fault lasts for one write, so the attempt made on minimising succeeds.
    TheEngine().SetMinimised(true);
    EXPECT_TRUE(TheAudio().paused);
    EXPECT_EQ(TheDisk().Content("settings.json"), R"({"level":2})");
}

TEST_F(PortsTest, ARestartedEngineKnowsOnlyWhatReachedTheDisk) {
    StoredSettings::SetInt("level", 2);
    TheDisk().Inject(MemoryDisk::Fault::Die);
    // The disk is already dead, so this 3 exists in memory alone and the restart falls back to 2.
    StoredSettings::SetInt("level", 3);
    RestartAfterKill();
    EXPECT_TRUE(TheDisk().Mend());
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
}

TEST_F(PortsTest, AnAnswerNeverReachesALaterEngine) {
    HttpServer server;
    server.Serve("/earlier", "earlier");
    server.Serve("/later", "later");
    std::vector<std::string> bodies;
    const auto keep = [&](const HttpResponse& response) { bodies.push_back(response.body); };

    Use<Network>().Get(server.Address("/earlier"), keep);
    // The answer has arrived, but the engine has not yet handed it to the callback when it is
    // restarted; delivering it afterwards would put "earlier" in the list.
    TheNetwork().WaitForAnswers();
    Restart();
    // The network is looked up again, as the restart has replaced the engine; the server and the
    // callback belong to the test and outlast both.
    Use<Network>().Get(server.Address("/later"), keep);
    WaitForAnswers();
    EXPECT_THAT(bodies, ElementsAre("later"));
}

}  // namespace
}  // namespace quoits

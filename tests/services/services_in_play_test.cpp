// The shipped game, with a real server as the operator's.

#include "engine/rx/streams.h"
#include "game_support/game_test.h"
#include "game_support/service_support.h"
#include "services/ads_manager.h"
#include "support/http_server.h"

namespace quoits {
namespace {

// Launches the game with services.json naming a server that the test controls. LaunchFetching
// leaves the request to run its course, while LaunchServing holds the launch until the answer is
// in.
class OperatedGameTest : public GameTest {
protected:
    void LaunchFetching(const std::string& address, int levelIndex) {
        AddAsset("services.json", ServicesFetchingFrom(address));
        LaunchAt(levelIndex);
    }

    /// The answer is in before the first level starts.
    void LaunchServing(std::string_view values, int levelIndex) {
        server.Serve("/config", values);
        AddAsset("services.json", ServicesFetchingFrom(server.Address("/config")));
        StoreLevel(levelIndex);
        // Simulated ticks take almost no real time, so each one during the launch blocks until the
        // network has answered. This calls the network's own wait, because the fixture's
        // WaitForAnswers runs frames itself and would do so from inside a tick. Disposing of the
        // subscription afterwards lets later ticks run without blocking.
        const Subscription online = Streams::EveryTick().Subscribe([this] { TheNetwork().WaitForAnswers(); });
        Launch();
        online.Dispose();
    }

    /// Whether an interstitial came; it is closed again.
    bool RetryBringsAnAd() {
        // The close button is pressed only when an ad is up, so a false result leaves the game in
        // play.
        Press("btn_Retry");
        if (State().ad != "interstitial") return false;
        Press("btn_ad_close");
        return true;
    }

    void OpenSettings() {
        Press("btn_Pause");
        Press("btn_show_popup_Setting");
        Wait(0.5);
    }

    // As a member of the derived fixture it is destroyed before the EngineTest base stops the
    // engine.
    HttpServer server;
};

TEST_F(OperatedGameTest, AReplacedLevelIsPlayed) {
    // The value of replace_level is a string that itself holds JSON, hence the escaped quotes. Its
    // twelve numbers fill three towers of four, and the four zeros make the last tower empty.
    LaunchServing(
        R"({"replace_level": "{\"levels\": [{\"id\": 4, \"data\": [7,7,7,8, 8,8,8,7, 0,0,0,0]}]}"})", 4);
    EXPECT_EQ(State().towers, (Towers{{7, 7, 7, 8}, {8, 8, 8, 7}, {}}));
    WinLevel();
    Press("btn_NextGame");
    Wait(1);
    EXPECT_EQ(State().level, 5);
}

// The first ad starts the gap. About 55 seconds later there must be none, though the default gap
// of 21 would long have allowed one, and after 5 more the 60 are over.
TEST_F(OperatedGameTest, AChangedAdGapTakesEffect) {
    LaunchServing(R"({"interstitial_time_gap": 60})", 4);
    Wait(3);
    EXPECT_TRUE(RetryBringsAnAd());
    Wait(55);
    EXPECT_FALSE(RetryBringsAnAd());
    Wait(5);
    EXPECT_TRUE(RetryBringsAnAd());
}

TEST_F(OperatedGameTest, APromotedTileLoadsIntoTheSettings) {
    // The sheet needs its route before the launch, since the configuration served next links to
    // it. Its 20 frames match total_frame.
    server.Serve("/sheet", TileSheet(20));
    LaunchServing(
        fmt::format(R"({{"cross_app_data": {{"list_view_ads": [{{"app_name": "Skittles", "total_frame": 20,
                      "img_link": "{}", "store_link": "https://example.org/skittles"}}]}}}})",
                    server.Address("/sheet")),
        4);
    // The frames let the request for the image go out; only then can waiting for answers complete
    // it.
    Wait(2);
    WaitForAnswers();
    OpenSettings();
    Tap("PromotedApp");
    EXPECT_THAT(TheDevice().openedLinks, testing::ElementsAre("https://example.org/skittles"));

    // Coming back to the game otherwise brings an interstitial, as
    // ComingBackBringsOneInterstitialHoweverLongItIsRead shows; a return from a promoted link must
    // not.
    SetInForeground(false);
    SetInForeground(true);
    EXPECT_FALSE(State().ad) << "the player comes back from a link";
}

TEST_F(OperatedGameTest, PlayGoesOnWhateverTheServerDoes) {
    server.Serve("/500", "{}", 500);
    server.Serve("/garbage", "\x89PNG{{{");
    server.ServeRaw("/no-http", "hello");
    server.Stall("/stall");
    // In order: a refused connection, a failing status, a body that is not JSON, bytes that are
    // not HTTP, and silence. The stalled address is last so that its request is still pending at
    // the final check.
    for (const std::string& address :
         {server.RefusingAddress(), server.Address("/500"), server.Address("/garbage"),
          server.Address("/no-http"), server.Address("/stall")}) {
        SCOPED_TRACE(address);
        LaunchFetching(address, 2);
        // The stalled request gets no answer, so there is nothing to wait for.
        if (!address.ends_with("/stall")) WaitForAnswers();
        EXPECT_EQ(State().towers, ListedLevel(2));
        WinLevel();
    }
    EXPECT_TRUE(TheNetwork().HasRequestInFlight());
}

TEST_F(OperatedGameTest, ComingBackBringsOneInterstitialHoweverLongItIsRead) {
    LaunchFetching("", 4);
    Wait(3);
    TheEngine().SetWindowFocused(false);
    TheEngine().SetWindowFocused(true);
    // Thirty seconds exceed the default gap of 21, so a second ad could be due by now. One press
    // must still leave no ad, a running engine and AdsShowed false.
    Wait(30);
    EXPECT_EQ(State().ad, "interstitial");
    Press("btn_ad_close");
    EXPECT_FALSE(State().ad || TheEngine().IsPaused() || *AdsManager::AdsShowed);
}

TEST_F(OperatedGameTest, ABannerThatLoadsLateGetsItsPanel) {
    AddAsset("services.json", R"({"ads": {"banner": false}})");
    Resize({1080, 1920});
    LaunchAt(4);
    EXPECT_FALSE(IsShown("Banner") || IsShown("Banner strip"));
    // The asset changes while the game runs, so the banner can only appear through a later attempt
    // to load it; the 9 seconds leave time for that.
    AddAsset("services.json", "{}");
    Wait(9);
    EXPECT_TRUE(IsShown("Banner") && IsShown("Banner strip"));
    EXPECT_NEAR(Get<RectTransform>("Banner strip").Size().y, 1.1 * Get<RectTransform>("Banner").Size().y,
                0.01);
}

TEST_F(OperatedGameTest, TheSettingsShowNoPromotionAndHideTheDebugOverlays) {
    LaunchAt(4);
    OpenSettings();
    EXPECT_FALSE(IsShown("Promoted") || IsShown("Debug panel"));
    // This shows that eleven taps are enough, not that ten are too few.
    for (int i = 0; i < 11; ++i) Tap("Tap counter");
    EXPECT_TRUE(IsShown("Debug panel"));
}

// The whole journal is compared in order, so an event that is added, dropped or moved anywhere in
// these two levels fails the test.
TEST_F(OperatedGameTest, TheJournalTellsAPlayedGame) {
    LaunchFetching("", 0);
    for (int level = 0; level < 2; ++level) {
        WinLevel();
        Press("btn_NextGame");
        // The expected list has an interstitial after the first level and none after the second,
        // so the press has to be conditional.
        if (State().ad) Press("btn_ad_close");
        Wait(1);
    }
    // The groups are the launch, the first level, the second, and the start of the third, which
    // the last press of btn_NextGame brings. Level index 0 is reported as level_name 1.
    const std::vector<std::string> expected{
        "social activate_app",
        "analytics my_first_open",
        "attribution LaunchApp",
        "analytics app_loading",
        "engine TEST",

        R"(attribution start_game {"start_game":""})",
        "analytics game_scene_play_0001",
        R"(analytics play_level {"level_name":1})",
        "analytics game_scene_level_0",
        R"(analytics show_interstitial {"placement_name":"next_game"})",
        R"(attribution ad_view {"ad_type":""})",
        "analytics NextGame_clicked",
        R"(analytics paid_ad_impression {"valuemicros":0,"currency":"USD","precision":"Precise"})",

        R"(attribution start_game {"start_game":""})",
        "analytics game_scene_play_0002",
        R"(analytics play_level {"level_name":2})",
        R"(attribution level_2 {"level_value":"2"})",
        "attribution Finished_Tutorial_2",
        "analytics NextGame_clicked",

        R"(attribution start_game {"start_game":""})",
        "analytics game_scene_play_0003",
        R"(analytics play_level {"level_name":3})",
    };
    EXPECT_EQ(EventsOn(TheDisk()), expected);
}

}  // namespace
}  // namespace quoits

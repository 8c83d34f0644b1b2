/*
 * Checks the promotion of other apps from the download to the tap. A server inside the test hands
 * out the configuration with its list of tiles and the sheets of pictures, and notes each request.
 * A test builds its list with Tile, passes it to Start, lets time pass with WaitOnline and then
 * looks at the tiles shown, the errors logged or the requests made. Game time and network answers
 * move separately, so the helpers that wait have to bring both forward.
 */
#include "services/cross_app.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/player_data_controller.h"
#include "engine/reflect/json.h"
#include "engine/rx/time.h"
#include "engine/widgets/image.h"
#include "game_support/kernel_test.h"
#include "game_support/service_support.h"
#include "services/ads_manager.h"
#include "support/http_server.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class CrossAppTest : public EngineTest {
protected:
    CrossAppTest() { server.Serve("/sheet", TileSheet(50)); }

    // An image that begins with a slash becomes an address on the test's server, and other text
    // goes in as it is, so a test can name a foreign scheme. Nothing is escaped: the texts must be
    // fit for a JSON string.
    std::string Tile(std::string_view name, std::string_view image = "/sheet", int frames = 50,
                     std::string_view link = "market://details?id=games.other") const {
        return fmt::format(R"({{"app_name": "{}", "img_link": "{}", "total_frame": {}, "store_link": "{}"}})",
                           name, image.starts_with('/') ? server.Address(image) : std::string(image), frames,
                           link);
    }

    /// The panel is there before the remote values are, so loading starts a second after they have come.
    void Start(const std::vector<std::string>& tiles,
               std::string_view otherValues = R"("level_show_cross_app": 1)") {
        StartFetching(tiles, otherValues);
        Frames();
        WaitForAnswers();
        Wait(1);
    }

    void StartFetching(const std::vector<std::string>& tiles,
                       std::string_view otherValues = R"("level_show_cross_app": 1)") {
        // The other values are bare members that follow a comma, so they must not be empty.
        // Doubled braces are fmt's way of writing one.
        server.Serve("/config", fmt::format(R"({{"cross_app_data": {{"list_view_ads": [{}]}}, {}}})",
                                            fmt::join(tiles, ","), otherValues));
        AddAsset("services.json", ServicesFetchingFrom(server.Address("/config")));
        LoadScene(R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {},
              "CrossAppAdvertising": {"panelCrossApp": "Cross promotion", "crossAppManager": "Cross promotion"}},
            "children": [{"name": "Cross promotion", "template": "templates/cross_promotion/panel"}]}])");
        StartKernel(*this);
    }

    void WaitOnline(int seconds) {
        // Answers are collected after each second and not once at the end, so that a download can
        // have its effect before the next second begins.
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            WaitForAnswers();
        }
    }

    /// In this thread's processor time, which neither a busy machine nor a wait for the network stretches,
    /// over `seconds` of the game's.
    std::chrono::duration<double> SlowestFrame(int seconds) {
        double slowest = 0;
        for (int frame = 1; frame <= seconds * kFramesPerSecond; ++frame) {
            const double start = ThreadSeconds();
            // Once in 50 frames, which is once in a second of the game, the wait for answers takes
            // the place of a plain frame, so the work that an answer causes is timed as well.
            if (frame % kFramesPerSecond == 0) {
                WaitForAnswers();
            } else {
                Frames();
            }
            slowest = std::max(slowest, ThreadSeconds() - start);
        }
        return std::chrono::duration<double>(slowest);
    }

    static std::vector<Ref<LocalCrossAppItemView>> ShownTiles() {
        return Object("Cross promotion").GetComponentsInChildren<LocalCrossAppItemView>();
    }

    // The panel decides what to show when it becomes active, so a test that has changed a level or
    // a name switches it off and on.
    static void ShowPanelAgain() {
        Object("Cross promotion").SetActive(false);
        Object("Cross promotion").SetActive(true);
    }

    static constexpr int kFramesPerSecond = 50;

    HttpServer server;
};

TEST_F(CrossAppTest, TilesLoadThreeSecondsApartAndOpenTheirStorePage) {
    Start({Tile("Skittles"), Tile("Skittles"), Tile("Skittles"), Tile("One too many")});
    // One value for each second: the tiles come at 1, 4 and 7 s. The panel has three places, so
    // the fourth tile does not appear however long the wait.
    for (const int shown : {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3}) {
        EXPECT_EQ(SizeOf(ShownTiles()), shown);
        WaitOnline(1);
    }

    Tap("PromotedApp");
    EXPECT_THAT(TheDevice().openedLinks, ElementsAre("market://details?id=games.other"));
    EXPECT_EQ(EventsOn(TheDisk()).back(), R"(analytics click_cross_app_ads {"app_name":"Skittles"})");
    EXPECT_TRUE(*AdsManager::AdsShowed);
}

TEST_F(CrossAppTest, ATileWhoseLinkDoesNotOpenIsNotTakenForAnAd) {
    Start({Tile("Skittles")});
    WaitOnline(1);
    // The tap is the same as in the test before, but the flag may be set only when the link has
    // opened.
    TheDevice().opensLinks = false;
    Tap("PromotedApp");
    EXPECT_FALSE(*AdsManager::AdsShowed);
}

TEST_F(CrossAppTest, UnsoundTilesAreLoggedAndLeftOut) {
    server.Serve("/text", "no picture");
    // One pixel wider than the largest side that is accepted.
    server.Serve("/huge", Texture({Texture::kMaxPngSide + 1, 1}).ToPng());
    // The first six are turned down before any download: too few frames, a local file, a link to
    // no store page, no object, no link, and a frame count that is not whole. The next three fail
    // as downloads, and the last finds no place left.
    Start({Tile("short", "/sheet", 2), Tile("local", "file:///etc/passwd"),
           Tile("link", "/sheet", 50, "--help"), R"("a name")",
           R"({"app_name": "nameless", "img_link": "/sheet", "total_frame": 50})",
           R"({"app_name": "flat", "img_link": "/sheet", "total_frame": 50.5, "store_link": "market://x"})",
           Tile("text", "/text"), Tile("huge", "/huge"), Tile("lost", "/nowhere"),
           Tile("no place", "/spare")});
    WaitOnline(20);

    // Tiles that cannot be read as such are reported first, though they stand fourth to sixth in
    // the list; those with unsound values follow, and then the failed downloads. Tile numbers
    // count from 0.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("tile 3 of cross_app_data is left out: it is not an object"),
                            HasSubstr("'nameless' is left out: it has no store_link"),
                            HasSubstr("'flat' is left out: it has no total_frame"), HasSubstr("'short'"),
                            HasSubstr("'local'"), HasSubstr("'link'"), HasSubstr("'text'"),
                            HasSubstr("'huge'"), HasSubstr("'lost'")));
    EXPECT_EQ(SizeOf(ShownTiles()), 0);
    // The three places were spent on the downloads that failed.
    EXPECT_THAT(server.Requests(), ElementsAre("/config", "/text", "/huge", "/nowhere"));
}

// A hostile list of 44,997 bad tiles once wrote as many lines.
TEST_F(CrossAppTest, ThousandsOfBadTilesAreLoggedAsTheFirstTenAndHowManyMore) {
    std::vector<std::string> tiles;
    for (int i = 0; i < 1'500; ++i) {
        for (const std::string& bad : {std::string(R"("a name")"), std::string(R"({"app_name": "nameless"})"),
                                       Tile("local", "file:///etc/passwd")}) {
            tiles.push_back(bad);
        }
    }
    // The sound tile stands last, so it is shown only if the reading goes on past all the bad
    // ones.
    tiles.push_back(Tile("Skittles"));
    Start(tiles);
    WaitOnline(2);

    const std::vector<std::string> errors = TakeErrors();
    // Ten single lines and one for the rest: 3 × 1,500 makes 4,500 bad tiles, and 4,500 - 10
    // leaves the 4,490 of the last line.
    ASSERT_EQ(SizeOf(errors), 11);
    EXPECT_THAT(errors[0], HasSubstr("tile 0 of cross_app_data is left out: it is not an object"));
    EXPECT_THAT(errors[1], HasSubstr("'nameless' is left out"));
    EXPECT_THAT(errors.back(), HasSubstr("4490 more tiles of cross_app_data are left out"));
    EXPECT_EQ(SizeOf(ShownTiles()), 1);
}

TEST_F(CrossAppTest, TheSoundTilesOfAListStayAndTheAddressLoggedIsOfASoundOne) {
    Start({"42", "[]", R"({"img_link": "/secret"})", Tile("local", "file:///etc/passwd"), Tile("Skittles")});
    WaitOnline(2);
    EXPECT_EQ(SizeOf(TakeErrors()), 4);
    ASSERT_EQ(SizeOf(ShownTiles()), 1);
    EXPECT_EQ(ShownTiles()[0]->appData.appName, "Skittles");
    // Two of the unsound tiles carry an address as well, and neither of those may get into the
    // log.
    EXPECT_THAT(LogLines(), Contains(server.Address("/sheet")));
    EXPECT_THAT(LogLines(), Not(Contains(AnyOf(HasSubstr("secret"), HasSubstr("passwd")))));
}

TEST_F(CrossAppTest, AListAtTheBodyLimitCostsAFrameNoMoreThanAShortOne) {
    const std::string tile = Tile("Skittles");
    // Fills the body up to its limit: each tile takes one byte more for its comma, and 1024 bytes
    // are kept for the JSON around the list.
    const std::vector tiles((HttpLimits{}.maxBytes - 1024) / (tile.size() + 1), tile);
    StartFetching(tiles);
    Frames();
    // The network's own wait, and not the fixture's, so that no frame runs here and the list's
    // delivery falls within the time measured below.
    TheNetwork().WaitForAnswers();
    // The first frame timed delivers the list, which was read where it arrived. Whatever the list holds, the
    // promotion's reading stops at the third tile: the frame costs a small part of a parse of the list, and
    // a reading of it whole costs more than that parse. Both are timed in this build, on this machine.
    const std::string list = fmt::format(R"({{"list_view_ads": [{}]}})", fmt::join(tiles, ","));
    const double parse = LeastThreadSeconds(2, {[&] { EXPECT_TRUE(ParseJson(list).is_object()); }})[0];
    EXPECT_LT(SlowestFrame(20).count(), parse / 4);
    EXPECT_EQ(SizeOf(ShownTiles()), 3);
    // The configuration and one sheet for each of the three tiles.
    EXPECT_EQ(SizeOf(server.Requests()), 4);
}

TEST_F(CrossAppTest, ThePanelWaitsForTheFifthLevel) {
    // The value given here replaces the usual level_show_cross_app, so the default level holds.
    // Levels count from 0: index 3 is the fourth and 4 the fifth.
    Start({Tile("Skittles")}, R"("ab_profile": 0)");
    WaitOnline(1);
    for (const auto& [levelIndex, shown] : {std::pair(3, 0), std::pair(4, 1)}) {
        PlayerDataController::PlayerData().CurrentLevel.Set(levelIndex);
        ShowPanelAgain();
        EXPECT_EQ(SizeOf(ShownTiles()), shown);
    }
}

TEST_F(CrossAppTest, NothingIsDownloadedWhileTheDisplayIsOff) {
    Start({Tile("Skittles")}, R"("display_list_view_ads": false)");
    // The first tile would have been asked for after one second.
    WaitOnline(2);
    EXPECT_THAT(server.Requests(), ElementsAre("/config"));
}

TEST_F(CrossAppTest, TheIgnoreListMatchesWholeNames) {
    Start({Tile("Skittles")}, R"("level_show_cross_app": 1, "app_sku_ignore_list": "Quoits, PromotedApp")");
    WaitOnline(1);
    const Ref<LocalCrossAppItemView> tile = ShownTiles().at(0);
    Get<CrossAppManager>("Cross promotion").localAdsViews = {tile};
    ShowPanelAgain();
    EXPECT_TRUE(tile->IsRunning());
    // Nothing but this name changes between the two showings, so it must be the ignore list that
    // stops the tile.
    tile->appData.sku = OtherAppKey::Quoits;
    ShowPanelAgain();
    EXPECT_FALSE(tile->IsRunning());
}

TEST_F(CrossAppTest, TheFilmGivesWayToTheIconAndStartsAgain) {
    Start({Tile("Skittles")});
    WaitOnline(1);
    const Ref<LocalCrossAppItemView> tile = ShownTiles().at(0);
    // The sheet has 10 columns and 5 rows. Frame 12 is in column 2 of row 1, counted from 0 at the
    // top left: x starts at 2/10, and y, which grows upwards, at 1 - 2/5. The last frame, 49, is
    // the icon, so the film ends on 48.
    EXPECT_EQ(tile->GetFrame(12), (Rect{{0.2F, 0.6F}, {0.3F, 0.8F}}));
    EXPECT_EQ(tile->imgIcon->uvRect, (Rect{{0.9F, 0}, {1, 0.2F}}));

    Time::SetScale(12.5F);  // A frame is a quarter of a second, so the film's clock lands exactly on its end.
    int offers = 0;
    for (bool offering = false; offers < 3 && Time::Now() < 30; Frames()) {
        // The exchange yields the old value and stores the new one, so this holds only in the
        // frame where the icon appears, and an offer that lasts counts once. The limit on time
        // ends the loop if no offer comes.
        if (!std::exchange(offering, tile->downloadIcon->Object().IsActive()) && offering) {
            ++offers;
            EXPECT_EQ(tile->imgDisplay->uvRect, tile->GetFrame(48));
        }
    }
    EXPECT_EQ(offers, 3);
}

}  // namespace
}  // namespace quoits

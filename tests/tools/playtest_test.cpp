/*
 * Drives a playtest by its text commands and checks the JSON that it answers, the files that it
 * writes and the settings that it holds. The fixture starts one on the Showcase scene of the test
 * fixtures, with its data in a temporary folder and a fixed date. Most tests send commands and
 * then look up an object in the tree to see what they did.
 */
#include "playtest/playtest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ports/stored_settings.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PlaytestTest : public testing::Test {
protected:
    PlaytestOptions Options(const std::string& more) const {
        return PlaytestOptions::Parse(Arguments(fmt::format("--data {} {}", data.Path().string(), more)));
    }

    // Parsing throws on text that is not JSON, so each command sent also checks the form of its
    // answer.
    Json Send(const std::string& command) { return Json::parse(playtest.Answer(command)); }

    /// Null when no such object is shown.
    Json Shown(const std::string& name) {
        const Json answer = Send("tree");
        for (const Json& object : answer.at("objects")) {
            if (object.at("name") == name) return object;
        }
        return {};
    }

    // Declared before `playtest`, whose options name this folder's path, and so destroyed after
    // it.
    TempFolder data;
    Playtest playtest{Options("--assets tests/fixtures --scene Showcase --date 2026-03-02T12:00:00")};
};

TEST_F(PlaytestTest, TheTreeCountsFromTheTopLeftAndATapByNameClicks) {
    EXPECT_EQ(Shown("btn_Celebrate").dump(),
              R"({"name":"btn_Celebrate","rect":[140,798,260,84],"button":true,"text":""})");
    EXPECT_EQ(Shown("Cheer"), nullptr);
    EXPECT_EQ(Send("tap btn_Celebrate").at("ok"), true);
    EXPECT_EQ(Shown("Cheer").at("text"), "Well played!");
    EXPECT_EQ(Send("state").at("errors"), 0);
}

TEST_F(PlaytestTest, RawInputFollowsAResizeAndOnlyAWholeLeftClickCounts) {
    // The button's rectangle of 140, 798, 260, 84, halved, has its centre at (135, 420). These
    // commands thus start on the button, yet a right click and a drag that ends elsewhere must not
    // press it.
    for (const char* command : {"resize 270x480", "point 135 420 right", "drag 135 420 135 100"})
        Send(command);
    EXPECT_EQ(Shown("Cheer"), nullptr);
    Send("point 135 420");
    EXPECT_NE(Shown("Cheer"), nullptr);
}

TEST_F(PlaytestTest, AShotHasTheScreensSizeAndShowsTheScene) {
    Send("resize 270x480");
    // The space in the name checks that the path is not cut at the first blank.
    ASSERT_EQ(Send("shot " + (data.Path() / "a b.png").string()).at("ok"), true);
    const Texture shot = Texture::FromPng(data.Read("a b.png"));
    EXPECT_EQ(shot.Size(), Vec2(270, 480));
    // Rows count from the bottom here: 480 - 60 = 420 from the top, inside the button's halved
    // rows 399 to 441.
    const Color button = shot.GetPixel(80, 60);
    EXPECT_GT(button.g, 2 * button.r);
}

TEST_F(PlaytestTest, TheClockIsSimulatedAndWritesAreOnTheDiskBeforeTheAnswer) {
    using namespace std::chrono;
    Send("date 2026-03-03T23:59:59");
    StoredSettings::SetInt("mark", 7);
    Send("wait 2");
    // Two seconds after 23:59:59 is one second into the next day.
    EXPECT_EQ(Use<Clock>().Now(), local_days(2026y / 3 / 4) + 1s);
    EXPECT_THAT(data.Read("settings.json"), HasSubstr("mark"));
}

TEST_F(PlaytestTest, ACommandThatCannotBeDoneSaysWhyAndTheRunGoesOn) {
    // The byte \xFF is not valid UTF-8, yet the answer to it must still parse as JSON.
    for (const char* command : {"", "dance", "\xFF", "wait", "wait nan", "wait -1", "tower 99", "tap Cheer",
                                "point 1", "point 1 2 left", "focus up", "date 2026-02-30T00:00:00",
                                "resize 0x5", "resize 9x9x9", "shot /nowhere/a.png"}) {
        const Json answer = Send(command);
        EXPECT_EQ(answer.at("ok"), false) << command;
        EXPECT_TRUE(answer.contains("error")) << command;
    }
    EXPECT_EQ(Send("quit").at("ok"), true);
    EXPECT_TRUE(playtest.HasQuit());
}

TEST_F(PlaytestTest, FaultyOptionsAreRefused) {
    for (const char* options : {"--speed 2", "--seed -1", "--size", "--assets /nowhere"}) {
        EXPECT_THROW(Options(options), FormatError) << options;
    }
    // Options() puts in --data itself, so only a direct call can leave it out.
    EXPECT_THAT([] { PlaytestOptions::Parse(Arguments("--seed 1")); },
                ThrowsMessage<Error>(HasSubstr("--data")));
}

}  // namespace
}  // namespace quoits

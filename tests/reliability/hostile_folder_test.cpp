/*
 * Runs the game as a separate process on data folders that are in trouble: one that cannot be
 * made, one that disappears during play and one with remains of interrupted writes. The tests
 * steer the process by text commands and then check its screen, the files it leaves, its exit code
 * and its log. Each test has its own temporary parent folder, with the log beside the data folder,
 * so that removing the data does not remove the log.
 */
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "reliability/playtest_process.h"
#include "support/temp_folder.h"

namespace quoits {
namespace {

using testing::HasSubstr;

constexpr const char* kDate = "2026-03-02T12:00:00";

std::string ContentOf(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, so it shows up as a failed comparison
    // and not as an exception.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

Json Ask(PlaytestProcess& game, std::string_view command) {
    // Each command is paired with its answer; one left unread would be taken for the answer to the
    // next command.
    game.Send(command);
    return game.Receive();
}

/// The texts on the screen, a quarter of a second apart over `seconds`.
std::set<std::string> TextsShownWithin(PlaytestProcess& game, double seconds) {
    std::set<std::string> texts;
    // Four seconds make 16 looks. Texts are gathered over all of them, so a message that has gone
    // again by the end still counts.
    for (double waited = 0; waited < seconds; waited += 0.25) {
        Ask(game, "wait 0.25");
        const Json tree = Ask(game, "tree");
        for (const Json& object : tree.at("objects")) texts.insert(object.at("text").get<std::string>());
    }
    return texts;
}

class HostileFolderTest : public testing::Test {
protected:
    // Must stay first: members are initialised in the order they are declared, and both paths
    // below are built from this one.
    const TempFolder _parent;
    const std::filesystem::path _data = _parent.Path() / "quoits";
    const std::filesystem::path _log = _parent.Path() / "playtest.log";
};

TEST_F(HostileFolderTest, APlayerWhoseMovesCannotBeSavedIsToldOnTheScreenAndTheLogGivesTheCause) {
    // With a plain file in the path, making the folder fails whatever rights the user running the
    // test has.
    _parent.Write("share", "a file where the folder's parent should be");
    PlaytestProcess game({"--data", _parent.Path() / "share/quoits", "--date", kDate}, _log);
    EXPECT_THAT(TextsShownWithin(game, 4),
                testing::Contains("Your moves are not being saved: Not a directory"));
    EXPECT_EQ(game.Quit(), 0);
    EXPECT_THAT(ContentOf(_log),
                HasSubstr("cannot make " + (_parent.Path() / "share/quoits").string() + ": Not a directory"));
}

TEST_F(HostileFolderTest, AFolderRemovedInPlayComesBackWholeAndStaysClaimed) {
    PlaytestProcess game({"--data", _data, "--date", kDate}, _log);
    // Gives the game time to write its files, which are compared with those it writes after the
    // removal.
    Ask(game, "wait 4");
    // The journal of play is not kept: it starts again with its next line.
    const std::set<std::string> saved{"PlayerData.json", "PlayerDailyData.json", "PlayerWeeklyData.json",
                                      "settings.json"};
    ASSERT_THAT(NamesIn(_data), testing::IsSupersetOf(saved));
    const std::string daily = ContentOf(_data / "PlayerDailyData.json");

    std::filesystem::remove_all(_data);
    Ask(game, "wait 4");
    EXPECT_THAT(NamesIn(_data), testing::IsSupersetOf(saved));
    // The same content as before shows that the player's data was written back, not started
    // afresh.
    EXPECT_EQ(ContentOf(_data / "PlayerDailyData.json"), daily);

    // The claim on the folder has to survive its removal, so a second copy must still be turned
    // away. It gets its own log to keep the first one's messages apart.
    PlaytestProcess second({"--data", _data, "--date", kDate}, _parent.Path() / "second.log");
    EXPECT_NE(second.Quit(), 0);
    EXPECT_THAT(ContentOf(_parent.Path() / "second.log"), HasSubstr("another copy of the game is running"));

    Ask(game, "wait 4");
    EXPECT_EQ(game.Quit(), 0);
    const std::string log = ContentOf(_log);
    EXPECT_THAT(log, HasSubstr("[error] the data folder " + _data.string() + " was removed"));
    // First and last occurrence are the same, so the removal is reported once and not at every
    // later save.
    EXPECT_EQ(log.find("was removed"), log.rfind("was removed")) << log;
}

TEST_F(HostileFolderTest, AStartRemovesWhatAKillLeftOfItsWritesAndNothingElse) {
    // The first of these stays for as long as no fetch succeeds, the second for a week.
    const auto leftovers = {"remote_values.json.tmp", "PlayerWeeklyData.json.tmp", "settings.json.tmp"};
    for (const char* name : leftovers) _parent.Write(fmt::format("quoits/{}", name), "left by a kill");
    // Near misses that must survive: a name without .tmp, a .tmp file that is not one of the
    // game's, and a folder whose name ends in .tmp.
    for (const char* name : {"notes.txt", ".hidden.tmp", "folder.tmp/inside"})
        _parent.Write(fmt::format("quoits/{}", name), "mine");

    PlaytestProcess game({"--data", _data, "--date", kDate}, _log);
    Ask(game, "wait 1");
    EXPECT_EQ(game.Quit(), 0);
    for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(_data / name)) << name;
    // A superset, because the game adds files of its own to the folder.
    EXPECT_THAT(NamesIn(_data), testing::IsSupersetOf({"notes.txt", ".hidden.tmp", "folder.tmp"}));
}

}  // namespace
}  // namespace quoits

/*
 * Plays the whole game for a test: it arranges files and assets, launches through the intro, and
 * then taps towers and buttons as a player would. What is stored has to be there before `Launch`,
 * and `LaunchAt` takes those steps in order. Waits for a condition go through `WaitUntil`, which
 * raises an error instead of hanging, and the state is read anew for each tap.
 */
#include "game_support/game_test.h"

#include <algorithm>

#include "engine/ports/assets.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/json.h"
#include "engine/widgets/widgets.h"
#include "gameplay/game_root.h"
#include "gameplay/ring_sort_board.h"
#include "platform/services/http_remote_values.h"
#include "puzzle/solver.h"

namespace quoits {
namespace {

constexpr double kPopupSeconds = 0.3;
constexpr std::string_view kLevelList = "levels.json";

/// Runs frames until `done`, and raises an error if that takes longer than anything in the game does.
template <class Done>
void WaitUntil(Driver& driver, std::string_view what, const Done& done) {
    constexpr int kMostFrames = 500;
    // The condition is tested before the first frame, so one that already holds costs no time.
    // After 500 frames it is tested once more before the error.
    for (int frame = 0; !done(); ++frame) {
        if (frame == kMostFrames) throw Error("waited in vain for {}", what);
        driver.Frames();
    }
}

const LevelCollection& ShippedLevels() {
    // Read from the folder and not through the engine's assets, so a list that `ReplaceLevel` has
    // put in place does not show up here.
    static const auto list = FromJson<LevelCollection>(FolderAssets({"assets"}).Read(kLevelList));
    return list;
}

}  // namespace

GameTest::GameTest() {
    AddAsset("services.json", R"({"ads": {"banner": true, "interstitial": false, "rewarded": true}})");
}

void GameTest::StartAfresh() {
    // The engine stops before the files are cleared, so whatever it writes on its way out is
    // cleared too.
    StopEngine();
    TheDisk().SetFiles({});
    // Reads the flag and resets it in one step, so the list is removed once for each replacement.
    if (std::exchange(_hasReplacedLevel, false)) RemoveAsset(kLevelList);
    StartEngine();
}

void GameTest::StoreLevel(int index) {
    // Doubled braces stand for single ones: index 3 gives {"CurrentLevel": {"value": 3}}.
    TheDisk().Put("PlayerData.json", fmt::format(R"({{"CurrentLevel": {{"value": {}}}}})", index));
}

void GameTest::StoreGame(std::string_view savedGame) {
    // The saved game is itself JSON but is stored as a string, so it has to be quoted and escaped.
    TheDisk().Put(std::string(StoredSettings::kFileName),
                  fmt::format(R"({{"SavedGame": {}}})", QuoteJson(savedGame)));
}

void GameTest::StoreRemoteValues(std::string_view json) {
    TheDisk().Put(std::string(HttpRemoteValues::kFileName), std::string(json));
    // Stored values serve only a game that has a server, and nothing listens on this port.
    AddAsset("services.json",
             R"({"remoteConfigUrl": "http://127.0.0.1:1/", "ads": {"interstitial": false}})");
}

void GameTest::ReplaceLevel(int index, const Towers& towers) {
    // A short list is quicker to write and to load.
    constexpr int kLevelsAfter = 10;
    LevelCollection list = ShippedLevels();
    // Index 3 keeps 14 levels, 0 to 13. Near the end of the list the minimum keeps `resize` from
    // adding empty levels.
    list.levels.resize(std::min(index + 1 + kLevelsAfter, SizeOf(list.levels)));
    At(list.levels, index).data = puzzle::Board(towers).ToCells();
    AddAsset(kLevelList, ToJson(list));
    _hasReplacedLevel = true;
}

void GameTest::Launch() {
    Scenes::Load("Intro");
    WaitUntil(*this, "the intro to end", [] { return !Scenes::IsLoaded("Intro"); });
}

void GameTest::LaunchAt(int index, const std::optional<Towers>& towers) {
    // Has to come first, as it clears the files and the replaced list that the next steps set up.
    StartAfresh();
    StoreLevel(index);
    if (towers) ReplaceLevel(index, *towers);
    Launch();
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

void GameTest::RelaunchAfterKill() {
    RestartAfterKill();
    Launch();
}

RingSortBoard& GameTest::TheBoard() {
    return *GameRoot::Instance->board.As<RingSortBoard>();
}

GameData GameTest::GameOf(const Towers& towers) {
    Level level;
    for (const std::vector<int>& rings : towers) level.inputs.emplace_back(rings);
    // The spare goes last, where the game looks for it: four towers given make five inputs.
    level.inputs.push_back(EmptyTower());
    return GameData(level);
}

GameTest::Towers GameTest::ListedLevel(int index) {
    return puzzle::Board::FromCells(At(ShippedLevels().levels, index).data).ToTowers();
}

bool GameTest::IsShown(std::string_view name) {
    return std::ranges::any_of(Widgets::Shown(),
                               [name](const ShownObject& shown) { return shown.object->Name() == name; });
}

void GameTest::TapTower(int index) {
    TapAt(At(State().towerRects, index).Center());
}

void GameTest::StartMove(int from, int to) {
    TapTower(from);
    TapTower(to);
}

void GameTest::Move(int from, int to) {
    StartMove(from, to);
    WaitUntilStill();
}

void GameTest::WaitUntilStill() {
    WaitUntil(*this, "the rings to land", [] { return !State().busy; });
}

void GameTest::Press(std::string_view name) {
    Tap(name);
    Wait(kPopupSeconds);
}

puzzle::Move GameTest::PlayAllButLastMove() {
    // The first level has two solutions, and its guide allows one.
    if (State().level == 0 && State().towers == ListedLevel(0)) return {0, 1};
    // `value()` raises an error if the board has no solution.
    const std::vector<puzzle::Move> moves = puzzle::Solve(puzzle::Board(State().towers)).value();
    // Of five moves, 0 to 3 are played and 4 is returned. The board must not be solved yet, or
    // there is no last move to return.
    for (int i = 0; i < SizeOf(moves) - 1; ++i) Move(moves[i].from, moves[i].to);
    return At(moves, SizeOf(moves) - 1);
}

void GameTest::WinLevel() {
    const puzzle::Move last = PlayAllButLastMove();
    Move(last.from, last.to);
    WaitForWinPopup();
}

void GameTest::WaitForWinPopup() {
    WaitUntil(*this, "the win popup", [] { return State().popup == "WinPopup"; });
    Wait(2 * kPopupSeconds);
}

}  // namespace quoits

/*
 * Starts the game under a driver and turns each line of text into an action on it. Answer passes
 * the line to Run, which picks the command and takes its arguments; then it reads the game's state
 * afresh and returns it as JSON. A command that throws does not end the session: its message goes
 * into the answer beside the state. Points in commands and rectangles in answers count from the
 * top left, while the driver and GameState count from the bottom left, so they are converted on
 * the way in and out.
 */
#include "playtest/playtest.h"

#include <nlohmann/json.hpp>

#include "engine/ports/display.h"
#include "engine/ports/network.h"
#include "engine/ports/storage.h"
#include "engine/scene/scenes.h"
#include "engine/text/font.h"
#include "engine/widgets/widgets.h"
#include "platform/setup.h"
#include "platform/system_clock.h"
#include "playtest/game_state.h"

namespace quoits {
namespace {

/// Commands count pixels from the top left.
Vec2 TakePoint(Arguments& arguments) {
    const auto x = arguments.Number<float>();
    // On a screen 960 high, 100 from the top becomes 860 from the bottom.
    return {x, static_cast<float>(ScreenSize().y) - arguments.Number<float>()};
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    // An empty value becomes JSON null, so the key is present in every answer.
    return value ? Json(*value) : Json();
}

Json Describe(const GameState& game) {
    return {{"level", game.level},
            {"towers", game.towers},
            {"selected", OrNull(game.selected)},
            {"busy", game.busy},
            {"undos", game.undos},
            {"hints", game.hints},
            {"hintMode", game.hintMode},
            {"spare", game.spare},
            {"won", game.won},
            {"paused", game.paused},
            {"screen", OrNull(game.screen)},
            {"popup", OrNull(game.popup)},
            {"dialog", OrNull(game.dialog)},
            {"ad", OrNull(game.ad)}};
}

Json DescribeObject(const std::string& name, const Rect& rect, bool isButton, const std::string& text) {
    // The box is left, top, width and height. The top edge is max.y, as the rectangle counts
    // upwards: on a screen 960 high, 900 becomes 60.
    const std::array box{RoundToInt(rect.min.x), ScreenSize().y - RoundToInt(rect.max.y),
                         RoundToInt(rect.Width()), RoundToInt(rect.Height())};
    return {{"name", name}, {"rect", box}, {"button", isButton}, {"text", text}};
}

Json Tree() {
    Json objects = Json::array();
    for (const ShownObject& shown : Widgets::Shown()) {
        objects.push_back(DescribeObject(shown.object->Name(), shown.rect, shown.clickable, shown.text));
    }
    // Towers are listed after the widgets and numbered from 0, with the same index that the tower
    // command takes.
    for (int index = 0; const Rect& rect : ReadGameState().towerRects) {
        objects.push_back(DescribeObject(fmt::format("tower {}", index++), rect, false, ""));
    }
    return objects;
}

}  // namespace

// The arguments are a copy, so the caller's words stay untaken. An option given twice keeps its
// last value.
PlaytestOptions PlaytestOptions::Parse(Arguments arguments) {
    PlaytestOptions options;
    while (!arguments.IsEmpty()) {
        const std::string option = arguments.Word();
        if (option == "--data") {
            options.data = arguments.Word();
        } else if (option == "--assets") {
            options.assets = arguments.Word();
        } else if (option == "--scene") {
            options.scene = arguments.Word();
        } else if (option == "--size") {
            options.size = arguments.Size();
        } else if (option == "--seed") {
            options.seed = arguments.Number<std::uint64_t>();
        } else if (option == "--date") {
            options.date = arguments.Date();
        } else {
            throw FormatError("there is no option '{}'", option);
        }
    }
    if (options.data.empty()) throw FormatError("--data is missing");
    if (options.assets && !std::filesystem::is_directory(*options.assets)) {
        throw FormatError("there is no folder {}", options.assets->string());
    }
    return options;
}

// Without a date the game's clock starts at the present time. The ports are provided before the
// engine starts, and the scene is loaded only after the default font has been required.
Playtest::Playtest(const PlaytestOptions& options)
    : _driver(options.date.value_or(SystemClock().Now()), options.size) {
    std::vector folders{ShippedAssetsFolder()};
    // The given folder goes ahead of the shipped one, which stays in the list behind it.
    if (options.assets) folders.insert(folders.begin(), *options.assets);
    ProvideContentPorts(_driver.ThePorts(), folders, options.seed);
    ProvideOutsidePorts(_driver.ThePorts(), options.data);
    _driver.StartEngine();
    Font::RequireDefault();
    Scenes::Load(options.scene);
    _driver.Frames();
}

std::string Playtest::Answer(const std::string& line) {
    Json extra = Json::object();
    try {
        Run(Arguments(line), extra);
    } catch (const std::exception& error) {
        // This replaces whatever the command had put into extra before it failed.
        extra = {{"ok", false}, {"error", error.what()}};
    }
    // Storage is flushed after a failed command too, and before the answer goes out.
    Use<Storage>().Flush();

    Json answer{{"ok", true}};
    answer.update(Describe(ReadGameState()));
    answer["errors"] = _errors;
    // Merged last, so that a failure's false overwrites the "ok" set above.
    answer.update(extra);
    // The -1 keeps the answer on one line, as the exchange of line for line needs. Text that is
    // not valid UTF-8 is replaced, where the default would throw outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Playtest::Quit() {
    // The exchange lets only the first call reach the engine, as the quit command and the end of
    // the main loop both come here.
    if (!std::exchange(_hasQuit, true)) _driver.TheEngine().Quit();
}

void Playtest::Run(Arguments arguments, Json& extra) {
    // An empty line gives an empty command, which ends in the error below. The state command needs
    // no action, because Answer describes the game after every command.
    const std::string command = arguments.IsEmpty() ? "" : arguments.Word();
    if (command == "wait") return Wait(arguments);
    if (command == "tower") return TapTower(arguments);
    if (command == "tap") return _driver.Tap(arguments.Rest());
    if (command == "point") return Point(arguments);
    if (command == "drag") return Drag(arguments);
    if (command == "key") return _driver.PressKey(arguments.Rest());
    if (command == "focus") return Focus(arguments);
    if (command == "date") return _driver.TheClock().SetNow(arguments.Date());
    if (command == "resize") return _driver.Resize(arguments.Size());
    if (command == "shot") return _driver.Screenshot(arguments.Rest());
    if (command == "quit") return Quit();
    if (command == "tree") {
        extra["objects"] = Tree();
    } else if (command != "state") {
        throw FormatError("there is no command '{}'", command);
    }
}

void Playtest::Wait(Arguments& arguments) {
    const auto seconds = arguments.Number<double>();
    if (seconds < 0) throw ArgumentError("time does not run backwards");
    auto& network = Use<Network>();
    // The time is rounded to whole frames, so a wait of less than half a frame runs none.
    for (int left = RoundToInt(seconds / Driver::kFrameSeconds); left > 0; --left) {
        // Answers are awaited before the next frame, so that a slow network does not let the
        // wait's frames run out ahead of them.
        if (network.HasRequestInFlight()) network.WaitForAnswers();
        _driver.Frames();
    }
}

void Playtest::TapTower(Arguments& arguments) {
    const auto index = arguments.Number<int>();
    const std::vector<Rect> towers = ReadGameState().towerRects;
    if (!HasIndex(towers, index)) throw ArgumentError("there is no tower {}", index);
    // The rectangles already count from the bottom left, so the centre is not turned over as a
    // typed point is.
    _driver.TapAt(towers[index].Center());
}

void Playtest::Point(Arguments& arguments) {
    const Vec2 point = TakePoint(arguments);
    const bool secondary = arguments.Skip("right");
    // Checked before the tap, so that a misspelt button raises an error and does not tap with the
    // primary one.
    arguments.End();
    _driver.TapAt(point, secondary ? PointerButton::Secondary : PointerButton::Primary);
}

void Playtest::Drag(Arguments& arguments) {
    // The start is taken in a statement of its own because C++ does not fix the order in which a
    // call's arguments are evaluated; within one call the two points could be swapped.
    const Vec2 from = TakePoint(arguments);
    _driver.Drag(from, TakePoint(arguments));
}

void Playtest::Focus(Arguments& arguments) {
    const std::string word = arguments.Word();
    // Without this check, any word other than "on" would count as "off".
    if (word != "on" && word != "off") throw FormatError("focus is 'on' or 'off', not '{}'", word);
    _driver.SetInForeground(word == "on");
}

}  // namespace quoits

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/reflect/json.h"
#include "platform/driver.h"
#include "playtest/arguments.h"

namespace quoits {

struct PlaytestOptions {
    std::filesystem::path data;
    /// Files here shadow the shipped ones.
    std::optional<std::filesystem::path> assets;
    std::string scene = "Intro";
    Vec2Int size = Driver::kDefaultSize;
    std::uint64_t seed = 0;
    /// The real date and time when unset.
    std::optional<DateTime> date;

    static PlaytestOptions Parse(Arguments arguments);
};

/// The real game, played by the commands of docs/PLAYTEST.md.
class Playtest {
public:
    explicit Playtest(const PlaytestOptions& options);

    /// Carries out one command and answers with one line of JSON, once its writes have reached the disk.
    std::string Answer(const std::string& line);
    /// Closes the game as the window's close button does, unless a command has.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

private:
    /// What a command adds to its answer goes into `extra`.
    void Run(Arguments arguments, Json& extra);

    void Wait(Arguments& arguments);
    void TapTower(Arguments& arguments);
    void Point(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Focus(Arguments& arguments);

    int _errors = 0;
    LogListener _errorCounter{[this](const LogLine& line) { _errors += line.IsError() ? 1 : 0; }};
    Driver _driver;
    bool _hasQuit = false;
};

}  // namespace quoits

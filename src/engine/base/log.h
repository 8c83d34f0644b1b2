#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace quoits {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    /// The path of the scene object that the line is about, if any.
    std::string context;

    bool IsError() const { return level >= LogLevel::Error; }
};

/// The program's log. Main thread only. A line goes to every `LogListener` and nowhere else.
namespace Log {

void Write(const LogLine& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...))});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...))});
}

void Exception(const std::exception& error);

/// The listener that programs install.
void PrintToStandardError(const LogLine& line);

}  // namespace Log

/// Receives every line of the log for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> onLine);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log::Write(const LogLine& line);
    std::function<void(const LogLine&)> _onLine;
    bool _hearing = false;
};

/// Runs `step`; an error that it raises is logged and goes no further. Returns whether it ran through.
/// The engine puts this around every entry into game code.
template <class Step>
bool Guard(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

}  // namespace quoits

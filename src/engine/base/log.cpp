/*
 * Hands each log line to the living listeners in the order they were made; they enter and leave
 * one shared list as they are constructed and destroyed.
 */
#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace quoits {
namespace {

std::vector<LogListener*>& Listeners() {
    static std::vector<LogListener*> listeners;
    return listeners;
}

std::string_view Tag(LogLevel level) {
    if (level == LogLevel::Info) return "info";
    return level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace

void Log::Write(const LogLine& line) {
    // By index, because a listener may add another. One that logs does not hear itself.
    for (std::size_t i = 0; i < Listeners().size(); ++i) {
        // Refers to the listener itself and not to the list's element, so it stays valid when the
        // list grows.
        LogListener& listener = *Listeners()[i];
        if (std::exchange(listener._hearing, true)) continue;
        // An error from the listener is logged while its flag is still set, so that line reaches
        // the others but cannot recurse into this one.
        Guard([&] { listener._onLine(line); });
        listener._hearing = false;
    }
}

void Log::Exception(const std::exception& error) {
    Write({LogLevel::Exception, error.what()});
}

void Log::PrintToStandardError(const LogLine& line) {
    std::string text = fmt::format("[{}] {}", Tag(line.level), line.text);
    if (!line.context.empty()) text += fmt::format(" ({})", line.context);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

LogListener::LogListener(std::function<void(const LogLine&)> onLine) : _onLine(std::move(onLine)) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

}  // namespace quoits

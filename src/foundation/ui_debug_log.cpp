/*
 * Keeps a bounded list of messages and rewrites the label's whole text from it for each new one.
 */
#include "foundation/ui_debug_log.h"

#include <fmt/format.h>

#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"

namespace quoits {
namespace {

constexpr std::size_t kMostLines = 21;

}  // namespace

QUOITS_TYPE(UIDebugLog, Component, Text);

void RecentLines::Add(std::string_view line) {
    // The oldest line is at the back and leaves first, so the list never exceeds the limit.
    if (_lines.size() == kMostLines) _lines.pop_back();
    _lines.push_front(fmt::format("{}\n", line));
}

std::string RecentLines::Joined() const {
    return fmt::to_string(fmt::join(_lines, "\n"));
}

void UIDebugLog::Log(std::string_view message) {
    quoits::Log::Info("{}", message);
    Show(message);
}

void UIDebugLog::Show(std::string_view message) {
    if (!Instance) return;
    events->Add(message);
    Instance->Text->text = events->Joined();
}

}  // namespace quoits

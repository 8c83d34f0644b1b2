/*
 * Writes the events of four services as JSON lines, appended through the `Storage` port to one
 * journal that they share. Answers to a caller are not given inside the call: they are posted to
 * `_pending` and come with the next `Poll`. A `Reset` before then drops them, and their callbacks
 * do not run.
 */
#include "platform/services/event_journal.h"

#include <nlohmann/json.hpp>

#include "engine/ports/storage.h"
#include "engine/reflect/json.h"

namespace quoits {
namespace {

void Record(std::string_view service, std::string_view name, const Json& params = Json::object()) {
    const Json event{{"service", service}, {"name", name}, {"params", params}};
    // Text that is not valid UTF-8 has its bad bytes replaced, where the default handler would
    // throw and lose the event.
    Use<Storage>().AppendLine(kEventJournal, event.dump(-1, ' ', false, Json::error_handler_t::replace),
                              kMaxEventJournalBytes);
}

}  // namespace

void JournalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onDone) {
    _pending.Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
}

void JournalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (!_collecting) return;
    Json params = Json::object();
    for (const EventParameter& parameter : parameters) {
        // Each value keeps the JSON type of its alternative, and of two parameters with one name
        // the later wins.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    Record("analytics", name, params);
}

void JournalAttribution::SendEvent(std::string_view name, const Values& values) {
    Record("attribution", name, values);
}

void JournalSocialNetwork::Initialize(std::function<void()> onDone,
                                      std::function<void(bool)> /*onGameShown*/) {
    _pending.Post([this, onDone = std::move(onDone)] {
        // Set before the callback, which may ask `IsInitialized`.
        _initialized = true;
        onDone();
    });
}

void JournalSocialNetwork::ActivateApp() {
    Record("social", "activate_app");
}

void JournalSocialNetwork::Reset() {
    _pending.Clear();
    _initialized = false;
}

void JournalEngineAnalytics::CustomEvent(std::string_view name) {
    Record("engine", name);
}

}  // namespace quoits

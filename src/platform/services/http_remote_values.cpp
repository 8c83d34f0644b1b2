/*
 * Fetches remote values and puts them in force in two steps. `Fetch` leads to `Receive`, which
 * sets the text and its parsed values aside in `_fetched`; lookups do not see them until
 * `Activate` moves them to `_active` and stores the text. Before that, lookups use the values
 * stored by an earlier run, read once. A failed fetch changes neither set.
 */
#include "platform/services/http_remote_values.h"

#include <any>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/ports/network.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"
#include "platform/services/service_settings.h"

namespace quoits {
namespace {

RemoteValue ToValue(const OutsideJson& json) {
    if (json.is_boolean()) return RemoteValue(json.get<bool>());
    if (json.is_string()) return RemoteValue(json.get<std::string>());
    if (!json.is_number()) return RemoteValue(json.dump());
    // JSON allows unsigned numbers beyond the signed range. 9223372036854775807 still fits and
    // stays an integer, while 9223372036854775808 is read as a double instead of wrapping round to
    // a negative number.
    const bool overflows =
        json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || overflows) return RemoteValue(json.get<double>());
    return RemoteValue(json.get<std::int64_t>());
}

RemoteValueMap ParseValues(std::string_view text) {
    const OutsideJson json = ParseJson(text);
    if (!json.is_object()) throw FormatError("remote values must be a JSON object");
    RemoteValueMap values;
    for (const auto& [key, value] : json.items()) {
        // A null member counts as absent, so `FindActive` returns null for its key.
        if (!value.is_null()) values.emplace(key, ToValue(value));
    }
    return values;
}

/// Done where the answer arrives, off the main thread: a body at the size limit takes a quarter of a second.
std::any ParseBody(const HttpResponse& response) {
    return ParseValues(response.body);
}

RemoteValueMap ReadStoredValues() {
    const StoredFile file = Use<Storage>().Read(HttpRemoteValues::kFileName);
    try {
        if (file.IsPresent()) return ParseValues(file.content);
    } catch (const FormatError& error) {
        // The damaged file is moved out of the way and the values start out empty. A file that is
        // merely absent gives the same result without this step.
        Use<Storage>().SetAside(HttpRemoteValues::kFileName, error.what());
    }
    return {};
}

}  // namespace

void HttpRemoteValues::Fetch(std::function<void(Outcome)> onDone) {
    const auto answer = [this, onDone = std::move(onDone)](HttpResponse& response) {
        onDone(Receive(response));
    };
    _lastFetch.status = Status::Pending;
    if (const std::string address = ServiceSettings::Load().remoteConfigUrl; address.empty()) {
        _pending.Post([answer] {
            // With no address, an empty object takes the same path as a real answer. Activating it
            // puts no values in force, in place of any from before.
            HttpResponse response{.body = "{}"};
            Prepare(response, ParseBody);
            answer(response);
        });
    } else {
        Use<Network>().Get(address, ParseBody, answer);
    }
}

RemoteValues::Outcome HttpRemoteValues::Receive(HttpResponse& response) {
    try {
        if (!response.Succeeded()) throw Error(response.error);
        // Taken before `_fetched` is assigned, so that an error thrown here leaves the result of
        // an earlier fetch to be activated.
        RemoteValueMap values = response.TakePrepared<RemoteValueMap>();
        _fetched = {std::move(response.body), std::move(values)};
        _lastFetch = {.status = Status::Success, .fetchTime = Use<Clock>().Now()};
        return Outcome::Completed;
    } catch (const Error& error) {
        Log::Warning("no remote values: {}", error.what());
        // Just the status and the reason change, so `fetchTime` still tells when a fetch last
        // succeeded.
        _lastFetch.status = Status::Failure;
        _lastFetch.failureReason = FailureReason::Error;
        return Outcome::Faulted;
    }
}

void HttpRemoteValues::Activate() {
    // Each fetched document is activated once: the exchange below empties `_fetched`, and a second
    // call without a new fetch ends here.
    if (!_fetched) return;
    Document fetched = *std::exchange(_fetched, std::nullopt);
    // Read first, so that a damaged file is set aside rather than replaced; an empty answer then replaces
    // only a file of values.
    if (!_active) _active = ReadStoredValues();
    if (!fetched.values.empty() || Use<Storage>().Read(kFileName).IsPresent()) {
        Use<Storage>().Write(kFileName, std::move(fetched.text));
    }
    _active = std::move(fetched.values);
}

// The pointer leads into `_active`, so it must not be kept past the next `Activate` or `Reset`.
const RemoteValue* HttpRemoteValues::FindActive(std::string_view key) {
    if (!_active) _active = ReadStoredValues();
    const auto found = _active->find(key);
    return found != _active->end() ? &found->second : nullptr;
}

void HttpRemoteValues::Reset() {
    RemoteValues::Reset();
    _pending.Clear();
    _lastFetch = {};
    _fetched.reset();
    // The next lookup reads the stored file again.
    _active.reset();
}

}  // namespace quoits

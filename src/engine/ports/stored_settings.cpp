/*
 * Holds the settings in memory as a sorted map and rewrites the whole JSON object when one
 * changes. The file is read when `SettingsFile` is constructed; after that the getters look only
 * at the map. Each member carries its typed value for reading and its finished JSON text for
 * saving, and `Put` sets both together. Members of other kinds, such as arrays, are written back
 * with the rest though no getter returns them.
 */
#include "engine/ports/stored_settings.h"

#include <climits>
#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/ports/storage.h"
#include "engine/reflect/json.h"

namespace quoits::StoredSettings {
namespace {

/// The first alternative stands for a member of some other kind, which is kept but never read.
using Setting = std::variant<std::monostate, int, float, std::string>;

// Whole numbers within `int` stay exact; 3000000000 becomes a float, and 1e300, too large for a
// float, is kept unread. The range is tested on the double, before `get<int>` could narrow the
// number.
Setting SettingOf(const OutsideJson& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return {};
    const auto number = json.get<double>();
    if (json.is_number_integer() && number >= INT_MIN && number <= INT_MAX) return json.get<int>();
    if (std::isfinite(static_cast<float>(number))) return static_cast<float>(number);
    return {};
}

std::string JsonOf(int value) {
    return std::to_string(value);
}

/// Never in the form of a whole number, which would come back as an `int`.
std::string JsonOf(float value) {
    const std::string text = fmt::format("{}", value);
    // 2 becomes "2.0", while "2.5" and "1e+20" already show that they are floats.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string JsonOf(std::string_view value) {
    return QuoteJson(value);
}

class SettingsFile {
public:
    SettingsFile() {
        const StoredFile file = Use<Storage>().Read(kFileName);
        try {
            if (file.IsPresent()) Parse(file.content);
        } catch (const FormatError& error) {
            // The bad content is moved away now, as the next `Save` would replace it.
            Use<Storage>().SetAside(kFileName, error.what());
        }
    }

    bool Has(std::string_view key) const { return _members.contains(key); }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto member = _members.find(key);
        return member == _members.end() ? nullptr : std::get_if<T>(&member->second.value);
    }

    template <class T>
    void Set(std::string_view key, T value) {
        // The type counts too: after `SetInt` of 2, `SetFloat` of 2 finds no float and writes
        // "2.0".
        if (const T* current = Find<T>(key); current != nullptr && *current == value) return;
        // Made before the value is moved from.
        const std::string json = JsonOf(value);
        Put(key, std::move(value), json);
        Save();
    }

    void Delete(std::string_view key) {
        if (_members.erase(std::string(key)) > 0) Save();
    }

private:
    struct Member {
        Setting value;
        /// "key":value, kept so that a change to one member does not serialise the others again.
        std::string json;
    };

    void Parse(std::string_view text) {
        const OutsideJson object = ParseJson(text);
        if (!object.is_object()) throw FormatError("it is not a JSON object");
        for (const auto& [key, value] : object.items()) Put(key, SettingOf(value), value.dump());
    }

    // Leaves saving to the caller, so that `Parse` can fill the map without writing the file.
    void Put(std::string_view key, Setting value, const std::string& json) {
        _members[std::string(key)] = {std::move(value), QuoteJson(key) + ':' + json};
    }

    void Save() const {
        std::string text = "{";
        for (const auto& [key, member] : _members) {
            // A size above 1 means that a member already follows the brace.
            if (text.size() > 1) text += ',';
            text += member.json;
        }
        text += '}';
        Use<Storage>().Write(kFileName, std::move(text));
    }

    std::map<std::string, Member, std::less<>> _members;
};

Static<SettingsFile> settings;

}  // namespace

bool HasKey(std::string_view key) {
    return settings->Has(key);
}

int GetInt(std::string_view key, int defaultValue) {
    const int* value = settings->Find<int>(key);
    return value != nullptr ? *value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    // The int is tried first because `SettingOf` turns a whole 3 in the file into an int, which
    // `Find<float>` would miss.
    if (const int* whole = settings->Find<int>(key)) return static_cast<float>(*whole);
    const float* value = settings->Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = settings->Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    settings->Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    // JSON has no number for NaN or infinity.
    if (!std::isfinite(value)) throw ArgumentError("the setting '{}' cannot hold {}", key, value);
    settings->Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    settings->Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    settings->Delete(key);
}

}  // namespace quoits::StoredSettings

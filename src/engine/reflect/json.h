#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/type.h"

namespace quoits {

/// Only declared here: a source file that looks inside one includes <nlohmann/json.hpp> itself.
/// What we build and write, and what our own texts are read into: its members keep their order, and each one
/// added looks through those already there.
using Json = nlohmann::ordered_json;
/// What a text from outside is read into: its members are sorted by name, so that a text with many costs
/// in proportion to its size. A file that is written member for member in order takes the order from its
/// record's description, never from this.
using OutsideJson = nlohmann::json;

/// Who wrote a JSON text decides how it is read.
enum class JsonSource {
    /// Saves and remote values. An unknown member is skipped, and one of the wrong type keeps its default.
    Outside,
    /// Our own assets, where every slip is an error. They may have comments, name enumerators, give a
    /// record as the list of its fields ([x, y]), and give a reactive property as its bare value.
    Authored,
};

/// Raises `FormatError` for a text that is not JSON, or is absurdly deep or large.
OutsideJson ParseJson(std::string_view text);
/// The same for a text of our own, authored as `JsonSource::Authored` says, or written by us.
Json ParseOwnJson(std::string_view text);

/// What a reference's text may mean; the first of them that is of the field's class is taken.
using ReferenceResolver = std::function<std::vector<Referent*>(std::string_view reference)>;

/// Fills `target` from `json`; what the JSON does not mention stays as it is. Raises `FormatError`, naming
/// the field, for a fault in authored JSON, and for any JSON that as a whole is not of the target's kind.
void ReadJson(const Json& json, const Value& target, JsonSource source,
              const ReferenceResolver& resolve = {});
/// Reads text from outside: an unknown member is skipped, and one of the wrong type keeps its default.
void ReadJson(const OutsideJson& json, const Value& target);
void ReadJsonText(std::string_view text, const Value& target, JsonSource source = JsonSource::Outside);

/// Compact, with fields in their described order, enumerations as numbers, a reactive property as
/// {"value":...}, and floats in their shortest form.
std::string WriteJson(const Value& value);

/// `text` as a JSON string. Bytes that are not UTF-8 become U+FFFD.
std::string QuoteJson(std::string_view text);

template <class T>
T FromJson(std::string_view text, JsonSource source = JsonSource::Outside) {
    T value{};
    ReadJsonText(text, Value::Of(value), source);
    return value;
}

template <class T>
std::string ToJson(const T& value) {
    return WriteJson(Value::Of(value));
}

}  // namespace quoits

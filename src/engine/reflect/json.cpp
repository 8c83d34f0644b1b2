/*
 * Turns JSON text into described objects and back, guided by the `Type` of each `Value` and not by
 * code for each class. A text is parsed first, within limits on size and depth, into `Json` when
 * authored or `OutsideJson` otherwise; `Reader` then walks the parsed tree and the target
 * together. What does not fit is an error in an authored text, while in an outside one the field
 * that holds it is left alone. `Writer` goes the other way without building a tree, and writes the
 * form that outside reading accepts.
 */
#include "engine/reflect/json.h"

#include <cfloat>
#include <cmath>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr std::size_t kLargestText = std::size_t{16} << 20U;
constexpr int kDeepestNesting = 64;

/// Copying a deeply nested value overflows the stack, so the depth is known before one is built.
bool IsTooDeep(std::string_view text) {
    // Counts open brackets without checking that they match, which is left to the parser.
    // Sixty-four nested arrays pass, and the loop stops at the 65th bracket.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

/// The parser would let a repeated key silently replace the first.
Json ParseAuthored(std::string_view text) {
    // One set for each object now open, the innermost last: {"a":{"a":1}} is accepted and
    // {"a":1,"a":2} is not.
    std::vector<std::set<std::string>> keys;
    const auto watch = [&keys](int depth, Json::parse_event_t event, const Json& parsed) {
        if (depth > kDeepestNesting) throw FormatError("the JSON is nested too deeply");
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        if (event == Json::parse_event_t::object_end) keys.pop_back();
        if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) {
            throw FormatError("the key {} stands twice in one object", parsed.dump());
        }
        return true;
    };
    return Json::parse(text, watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

template <class J>
bool IsIntegerWithin(const J& json, const Type& type) {
    // Must come before the signed test, where a number above the int64 range would wrap:
    // 18446744073709551615 would pass as -1. The parser stores numbers without a minus sign as
    // unsigned.
    if (json.is_number_unsigned())
        return std::cmp_less_equal(json.template get<std::uint64_t>(), type.greatest);
    return json.is_number_integer() && json.template get<std::int64_t>() >= type.least &&
           json.template get<std::int64_t>() <= type.greatest;
}

// Other types of the kind Real, `Quat` among them, count as float, both in the range they accept
// and in the digits they are written with.
bool IsDouble(const Type& type) {
    return *type.id == typeid(double);
}

/// Reads our own texts from `Json` and outside ones from `OutsideJson`.
template <class J>
class Reader {
public:
    Reader(JsonSource source, const ReferenceResolver& resolve)
        : _authored(source == JsonSource::Authored), _resolve(resolve) {}

    void ReadWhole(const J& json, const Value& target) {
        try {
            // An outside field that does not fit is skipped, but the whole has no field around it
            // to skip, so it is refused here.
            if (!_authored && !Fits(json, target.GetType())) throw Mismatch(json, target.GetType());
            Read(json, target);
        } catch (const Error& error) {
            if (_path.empty()) throw FormatError(error.what());
            throw FormatError("field '{}': {}", fmt::join(_path, "."), error.what());
        }
    }

private:
    static FormatError Mismatch(const J& json, const Type& type) {
        const std::string found = json.is_structured() ? std::string("an ") + json.type_name() : json.dump();
        return {"{} is not a {}", found, type.kind == TypeKind::List ? "list" : type.name};
    }

    /// Whether reading would succeed. A record always does: each of its fields is judged by itself.
    bool Fits(const J& json, const Type& type) const {
        switch (type.kind) {
            case TypeKind::Bool: return json.is_boolean();
            case TypeKind::Integer: return IsIntegerWithin(json, type);
            case TypeKind::Enum: return IsIntegerWithin(json, type) || (_authored && json.is_string());
            case TypeKind::Real:
                // A float cannot hold more than `FLT_MAX`, about 3.4e38, so 1e39 fits a double
                // only.
                return json.is_number() &&
                       (IsDouble(type) || std::abs(json.template get<double>()) <= FLT_MAX);
            case TypeKind::Text: return json.is_string();
            case TypeKind::Named: return json.is_string() || (_authored && json.is_number_integer());
            // Outside JSON can only clear a reference, never choose its target.
            case TypeKind::Reference: return json.is_null() || (_authored && json.is_string());
            case TypeKind::Record: return json.is_object() || (_authored && json.is_array());
            case TypeKind::List:
                // One bad item makes an outside list unfit as a whole, so the field keeps what it
                // had. Authored items are left to `Read`, which can name the index of the bad one.
                return json.is_array() && (_authored || std::ranges::all_of(json, [&](const J& item) {
                                               return Fits(item, type.element());
                                           }));
            case TypeKind::Optional: return _authored || json.is_null() || Fits(json, type.element());
            case TypeKind::Property:
                return _authored || (json.contains("value") && Fits(json["value"], type.element()));
        }
        return false;
    }

    // Outside JSON must have passed `Fits` before it comes here, since the cases below convert
    // without checking. Authored JSON is checked at each level, so that the error carries the full
    // path.
    void Read(const J& json, const Value& target) {
        const Type& type = target.GetType();
        void* address = target.Address();
        if (_authored && !Fits(json, type)) throw Mismatch(json, type);
        switch (type.kind) {
            case TypeKind::Bool: return type.setInteger(address, json.template get<bool>() ? 1 : 0);
            case TypeKind::Integer: return type.setInteger(address, json.template get<std::int64_t>());
            case TypeKind::Enum: return type.setInteger(address, EnumeratorOf(json, type));
            case TypeKind::Real: return type.setReal(address, json.template get<double>());
            case TypeKind::Text:
            case TypeKind::Named:
                return type.setText(address,
                                    json.is_string() ? json.template get<std::string>() : json.dump());
            case TypeKind::Reference: return ReadReference(json, type, address);
            case TypeKind::Record: return ReadRecord(json, target);
            case TypeKind::List: return ReadList(json, target);
            case TypeKind::Optional:
                // The size is set before the element is fetched, as `Item` raises an error on an
                // empty optional.
                type.resize(address, json.is_null() ? 0 : 1);
                if (!json.is_null()) Read(json, target.Item());
                return;
            case TypeKind::Property:
                // Authored JSON may give the value bare, but an object with a member "value" is
                // taken as the wrapped form. The test comes first because a const object must not
                // be indexed by a key it lacks.
                return Read(json.contains("value") ? json["value"] : json, target.Item());
        }
    }

    static std::int64_t EnumeratorOf(const J& json, const Type& type) {
        if (!json.is_string()) return json.template get<std::int64_t>();
        const Enumerator* found =
            FindEnumerator(*type.enumerators, json.template get_ref<const std::string&>());
        if (found == nullptr) throw FormatError("{} has no member {}", type.name, json.dump());
        return found->value;
    }

    void ReadReference(const J& json, const Type& type, void* address) const {
        // Cleared first, so that null, or a text that finds nothing, leaves no old target behind.
        type.setTarget(address, nullptr);
        if (json.is_null()) return;
        if (!_resolve) throw FormatError("no reference can stand here");
        for (Referent* candidate : _resolve(json.template get_ref<const std::string&>())) {
            if (type.setTarget(address, candidate)) return;
        }
        throw FormatError("{} has no {}", json.dump(), type.name);
    }

    void ReadList(const J& json, const Value& target) {
        // Emptied first, so that no item keeps data from the one that stood at its index, which
        // would show through wherever the JSON leaves a field out.
        target.GetType().resize(target.Address(), 0);
        target.GetType().resize(target.Address(), json.size());
        for (int i = 0; i < SizeOf(json); ++i) ReadAt(std::to_string(i), At(json, i), target.Item(i));
    }

    void ReadRecord(const J& json, const Value& target) {
        const Type& type = target.GetType();
        // Only authored JSON gets here with an array. It is matched to the fields by position,
        // those of the bases first, and may be shorter: [1, 2] for a `Vec3` sets x and y and
        // leaves z as it was.
        if (json.is_array()) {
            const std::vector<const Member*> fields = type.Fields();
            if (json.size() > fields.size())
                throw FormatError("a {} has {} fields", type.name, fields.size());
            for (std::size_t i = 0; i < json.size(); ++i) ReadField(json[i], *fields[i], target);
        } else if (_authored) {
            // Goes through the JSON and not the fields, as only then does a misspelt name come to
            // light.
            for (const auto& [name, value] : json.template get_ref<const typename J::object_t&>()) {
                const Member* field = type.FindField(name);
                if (field == nullptr) {
                    _path.push_back(name);
                    throw FormatError("{} has no such field", type.name);
                }
                ReadField(value, *field, target);
            }
        } else {
            // Field by field, so that the members that no field wants cost no more than their parse.
            for (const Member* field : type.Fields()) {
                if (const auto value = json.find(field->name); value != json.end())
                    ReadField(*value, *field, target);
            }
        }
        // Comes after the fields, so nested records have had their own call by now. A field that
        // raises an error prevents this call; one that was skipped does not.
        if (type.onLoaded != nullptr) type.onLoaded(target.Address());
    }

    void ReadField(const J& json, const Member& field, const Value& record) {
        // Authored JSON goes on even when it does not fit, so that `Read` raises the error with
        // this field on the path.
        if (_authored || Fits(json, field.type())) ReadAt(std::string(field.name), json, field.Get(record));
    }

    /// An error leaves `_path` at the place where it arose.
    void ReadAt(std::string step, const J& json, const Value& target) {
        _path.push_back(std::move(step));
        Read(json, target);
        _path.pop_back();
    }

    bool _authored;
    const ReferenceResolver& _resolve;
    // The steps from the whole to the current place, field names and list indices, joined as in
    // items.2.name.
    std::vector<std::string> _path;
};

/// Writes straight to text: a long saved game is written after every move.
class Writer {
public:
    std::string Text() && { return std::move(_text); }

    void Write(const Type& type, void* address) {
        switch (type.kind) {
            case TypeKind::Bool: _text += type.getInteger(address) != 0 ? "true" : "false"; return;
            case TypeKind::Integer:
            case TypeKind::Enum: _text += fmt::format_int(type.getInteger(address)).c_str(); return;
            case TypeKind::Real: return WriteReal(type.getReal(address), IsDouble(type));
            case TypeKind::Text:
            case TypeKind::Named: _text += QuoteJson(type.getText(address)); return;
            // The target is not saved, so reading the text back clears the reference.
            case TypeKind::Reference: _text += "null"; return;
            case TypeKind::Record:
                _text += '{';
                WriteFields(type, address);
                return Close('}');
            case TypeKind::List:
                _text += '[';
                for (std::size_t i = 0, count = type.count(address); i < count; ++i) {
                    Write(type.element(), type.item(address, i));
                    _text += ',';
                }
                return Close(']');
            case TypeKind::Optional:
                if (type.count(address) != 0) return Write(type.element(), type.item(address, 0));
                _text += "null";
                return;
            case TypeKind::Property:
                _text += "{\"value\":";
                Write(type.element(), type.item(address, 0));
                return Close('}');
        }
    }

private:
    void WriteFields(const Type& type, void* address) {
        // The base part may lie at another address within the object, so `toBase` comes before its
        // members are read. Base fields go first, as in `Type::Fields`.
        if (type.base != nullptr) WriteFields(type.base(), type.toBase(address));
        for (const Member& member : type.members) {
            if (member.kind != MemberKind::Field) continue;
            _text.append("\"").append(member.name).append("\":");
            Write(member.type(), member.address(address));
            _text += ',';
        }
    }

    void WriteReal(double value, bool isDouble) {
        if (!std::isfinite(value)) value = 0;  // JSON has no word for it, and the file must stay readable.
        // The float 0.1 widened to double would come out as 0.10000000149011612; printed as a
        // float it gives 0.1.
        const std::string digits =
            isDouble ? fmt::to_string(value) : fmt::to_string(static_cast<float>(value));
        _text += digits;
        // Keeps a real number recognisable as one: 3 becomes 3.0, while 1e+20 stays as it is.
        if (digits.find_first_of(".e") == std::string::npos) _text += ".0";
    }

    void Close(char bracket) {
        // Drops the comma after the last item, so that [1,2, becomes [1,2]. With no items the text
        // ends in the opening bracket, and nothing is dropped.
        if (_text.back() == ',') _text.pop_back();
        _text += bracket;
    }

    std::string _text;
};

}  // namespace

OutsideJson ParseJson(std::string_view text) {
    if (text.size() > kLargestText) throw FormatError("the JSON is too large");
    if (IsTooDeep(text)) throw FormatError("the JSON is nested too deeply");
    try {
        return OutsideJson::parse(text);
    } catch (const OutsideJson::exception& error) {
        throw FormatError(error.what());
    }
}

Json ParseOwnJson(std::string_view text) {
    if (text.size() > kLargestText) throw FormatError("the JSON is too large");
    try {
        // The depth is watched during the parse, since `IsTooDeep` does not know comments and
        // would count the brackets inside them.
        return ParseAuthored(text);
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
}

void ReadJson(const Json& json, const Value& target, JsonSource source, const ReferenceResolver& resolve) {
    Reader<Json>(source, resolve).ReadWhole(json, target);
}

void ReadJson(const OutsideJson& json, const Value& target) {
    // The reader holds the resolver by reference. The temporary made from {} lives to the end of
    // this statement, and so outlasts the reader.
    Reader<OutsideJson>(JsonSource::Outside, {}).ReadWhole(json, target);
}

void ReadJsonText(std::string_view text, const Value& target, JsonSource source) {
    if (source == JsonSource::Authored) {
        ReadJson(ParseOwnJson(text), target, source);
    } else {
        ReadJson(ParseJson(text), target);
    }
}

std::string WriteJson(const Value& value) {
    Writer writer;
    writer.Write(value.GetType(), value.Address());
    return std::move(writer).Text();
}

std::string QuoteJson(std::string_view text) {
    return Json(text).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace quoits

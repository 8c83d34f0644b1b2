/*
 * Turns JSON assets into scene objects and settings. Each object of a file is first expanded, with
 * its overrides laid over the templates it includes. Objects and components are then created from
 * the result, and only after that are fields read, so that reference strings can be resolved
 * against the finished tree. Errors travel outward through Within, which adds the file, object or
 * field at each level.
 */
#include "engine/scene/scene_file.h"

#include <algorithm>
#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/ports/assets.h"
#include "engine/reflect/json.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"

namespace quoits {
namespace {

// Both the expansion and the building check against this list. "template" is not in it, because
// expansion uses that key up.
constexpr std::array<std::string_view, 6> kObjectKeys{"name", "active",     "transform",
                                                      "rect", "components", "children"};
/// Where an object that was included remembers its template's file. No author can mean this key.
constexpr const char* kOriginKey = "\torigin";
// An object of the built file includes at depth 0, so sixteen templates may nest and the
// seventeenth is refused.
constexpr int kDeepestInclusion = 16;

/// Runs `step`, and puts `place` in front of the message of any error it raises.
template <class Step>
auto Within(const std::string& place, const Step& step) {
    try {
        return step();
    } catch (const std::exception& error) {
        throw FormatError("{}: {}", place, error.what());
    }
}

Json ReadFile(const std::string& file) {
    const std::string text = Use<Assets>().Read(file);
    return Within(file, [&] { return ParseOwnJson(text); });
}

// Splits at the first separator only: "a/b/c" gives "a" and "b/c", and "a" gives "a" and an empty
// rest. Both views point into `text`, which must outlive them.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

/// Replaces every inclusion of a template by the template's object with the overrides laid over it.
class Expander {
public:
    Json Expand(const Json& object, int depth = 0) {
        Json expanded = Json::object();
        Overlay(expanded, object, depth);
        return expanded;
    }

private:
    void Overlay(Json& base, const Json& object, int depth) {
        if (!object.is_object()) throw FormatError("{} stands where an object should", object.dump());
        Within(fmt::format("object '{}'", object.value("name", "")), [&] {
            // Done before the loop, because it replaces the whole base and would wipe keys already
            // merged. The assignment copies, so overrides do not reach the stored template.
            if (object.contains("template")) base = Include(object["template"].get<std::string>(), depth);
            for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
                // Here, while the file that says it is known.
                if (key != "template" && std::ranges::find(kObjectKeys, key) == kObjectKeys.end()) {
                    throw FormatError("an object has no \"{}\"", key);
                }
                if (key == "children") {
                    OverlayChildren(base[key], value, depth);
                } else if (key != "template") {
                    Merge(base[key], value);
                }
            }
        });
    }

    /// A child named like one of the template's changes that one; any other is added.
    void OverlayChildren(Json& base, const Json& children, int depth) {
        if (!children.is_array()) throw FormatError("\"children\" is not a list");
        if (base.is_null()) base = Json::array();
        // Counted before anything is added, so children of this list never match each other. With
        // A and B inherited, the list B, C, C changes B and adds two objects named C, which makes
        // four.
        const auto inherited = static_cast<std::ptrdiff_t>(base.size());
        for (const Json& child : children) {
            const auto match = std::find_if(base.begin(), base.begin() + inherited, [&](const Json& other) {
                // A child without a name of its own matches nothing and is added, even if its
                // template would give it a name.
                return child.contains("name") && Json(other.value("name", "")) == child["name"];
            });
            if (match != base.begin() + inherited) {
                Overlay(*match, child, depth);
            } else {
                base.push_back(Expand(child, depth));
            }
        }
    }

    // Objects merge key by key; anything else, lists included, is replaced whole. Laying {"size":
    // [3, 4]} over {"size": [1, 2], "on": true} changes the size and keeps "on". A null replaces
    // too, which is how an override drops a component of its template: CreateComponents skips null
    // fields.
    static void Merge(Json& base, const Json& value) {
        if (!base.is_object() || !value.is_object()) {
            base = value;
            return;
        }
        for (const auto& [key, inner] : value.get_ref<const Json::object_t&>()) Merge(base[key], inner);
    }

    // Each template is read and expanded once per Expander. It is stored only when complete, so a
    // template that includes itself keeps recursing until the depth check stops it. The returned
    // reference survives later insertions, as map entries do not move.
    const Json& Include(const std::string& path, int depth) {
        if (depth == kDeepestInclusion) throw FormatError("{} includes itself", path);
        if (!_templates.contains(path)) {
            const std::string file = path + ".json";
            const Json source = ReadFile(file);
            Json expanded = Within(file, [&] { return Expand(source, depth + 1); });
            MarkOrigin(expanded, file);
            _templates[path] = std::move(expanded);
        }
        return _templates[path];
    }

    static void MarkOrigin(Json& object, const std::string& file) {
        // `emplace` keeps a mark that is already there, so objects that came from a nested
        // template go on naming that inner file.
        object.emplace(kOriginKey, file);
        if (!object.contains("children")) return;
        for (Json& child : object["children"]) MarkOrigin(child, file);
    }

    std::map<std::string, Json> _templates;
};

/// The one object of that name at or below `scope`, if any; a direct child hides those further down.
SceneObject* FindBelow(const SceneObject& scope, std::string_view name) {
    std::vector<SceneObject*> found;
    for (const auto& child : scope.Children()) {
        if (child->Name() == name) found.push_back(child.get());
    }
    if (found.empty()) {
        // Switched-off objects count, since the tree is built under a root that is off. The visit
        // starts at `scope` itself, and the test for something above leaves out the hidden root.
        scope.Visit(Search::IncludeInactive, [&](SceneObject& object) {
            if (object.Name() == name && SceneTree::Above(object) != nullptr) found.push_back(&object);
        });
    }
    if (found.size() > 1)
        throw FormatError("both '{}' and '{}' could be meant", found[0]->Path(), found[1]->Path());
    return found.empty() ? nullptr : found.front();
}

// Searches below `from`, then below each object above it, so the closest scope with a match wins.
// It climbs by Above and not by Parent, which stops short of the hidden root and so would miss the
// other top objects.
SceneObject* FindNearest(SceneObject* from, std::string_view name) {
    for (; from != nullptr; from = SceneTree::Above(*from)) {
        if (SceneObject* found = FindBelow(*from, name)) return found;
    }
    return nullptr;
}

SceneObject& FindObject(SceneObject* from, std::string_view path) {
    // All that follows the '@' is the template's path; its slashes are not steps.
    if (path.starts_with('@')) return Scenes::Template(std::string(path.substr(1)));
    SceneObject* object = from;
    for (std::string_view rest = path; object != nullptr && !rest.empty();) {
        // `rest` only ever shrinks, so equal lengths mean the first step. In "Panel/Title" the
        // Panel is sought outward from the start, but Title only below that Panel. In "../Title"
        // the Title is not first, so it must be below the parent.
        const bool isFirst = rest.size() == path.size();
        const auto [step, after] = SplitAt(rest, '/');
        if (step == "..") {
            object = object->Parent();
        } else if (step != ".") {
            object = isFirst ? FindNearest(object, step) : FindBelow(*object, step);
        }
        rest = after;
    }
    // Going ".." from a top object ends here too, and so does any path without '@' when there is
    // no starting object.
    if (object == nullptr || path.empty()) throw FormatError("there is no object \"{}\"", path);
    return *object;
}

/// Builds objects in two passes, so that whatever a reference names exists by the time it is read.
class Builder {
public:
    void Create(const Json& json, SceneObject& parent) {
        const auto kind = json.contains("rect") ? SceneObject::Kind::Interface : SceneObject::Kind::Plain;
        // Joins the tree before it gets components, so its path is complete. Under a root that is
        // off, adding components wakes none of them, and their fields can be filled before OnWake.
        SceneObject& object = SceneTree::Adopt(parent, SceneTree::Make(json.value("name", ""), kind));
        std::string place = fmt::format("object '{}'", object.Path());
        if (json.contains(kOriginKey))
            place += fmt::format(" (from {})", json[kOriginKey].get<std::string>());
        Within(place, [&] { CreateComponents(json, object, place); });
        if (!json.contains("children")) return;
        for (const Json& child : json["children"]) Create(child, object);
    }

    // Call once every Create is done. Each reference is resolved from the object of the component
    // that holds it.
    void ReadFields() const {
        for (const Pending& pending : _pending) {
            const auto resolve = [&](std::string_view text) {
                return Resolve(&pending.component->Object(), text);
            };
            Within(pending.place + ", " + pending.key, [&] {
                ReadJson(pending.fields, Value::Of(*pending.component), JsonSource::Authored, resolve);
            });
        }
    }

    /// "path" offers the object and then each of its components; "path:key" only the one of that key.
    std::vector<Referent*> Resolve(SceneObject* from, std::string_view reference) const {
        const auto [path, key] = SplitAt(reference, ':');
        SceneObject& object = FindObject(from, path);
        if (!key.empty()) return {&ComponentByKey(object, key)};
        std::vector<Referent*> candidates{&object};
        for (const auto& component : object.Components()) candidates.push_back(component.get());
        return candidates;
    }

private:
    // A component whose fields wait for the second pass. The fields are copied because the
    // expanded JSON is gone by then, and `place` is kept for error messages.
    struct Pending {
        Component* component;
        std::string key;
        Json fields;
        std::string place;
    };

    void CreateComponents(const Json& json, SceneObject& object, const std::string& place) {
        for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
            if (key != kOriginKey && std::ranges::find(kObjectKeys, key) == kObjectKeys.end()) {
                throw FormatError("an object has no \"{}\"", key);
            }
        }
        // Checked after expansion, since the name may come from a template.
        if (object.Name().empty()) throw FormatError("it has no name");
        object.SetActive(json.value("active", true));
        if (json.contains("transform")) {
            _pending.push_back({&object.GetTransform(), "transform", json["transform"], place});
        }
        // Goes to the same component as "transform" but is queued after it, so its fields are read
        // later.
        if (json.contains("rect"))
            _pending.push_back({&object.GetTransform(), "rect", Longhand(json["rect"]), place});
        if (!json.contains("components")) return;
        for (const auto& [key, fields] : json["components"].get_ref<const Json::object_t&>()) {
            if (fields.is_null()) continue;
            // What follows '#' only keeps keys apart, so an object can have two components of one
            // class: "Image#1" and "Image#2" both make an Image.
            const Type* type = Types::Find(SplitAt(key, '#').first);
            if (type == nullptr) throw FormatError("there is no class {}", key);
            _pending.push_back({&SceneFile::AddComponent(object, *type), key, fields, place});
        }
    }

    /// Spells out a rectangle's "stretch" and "anchor".
    static Json Longhand(Json rect) {
        if (rect.contains("anchor")) {
            // `emplace` leaves existing keys alone, so the explicit corners win over "anchor", and
            // "anchor" over "stretch" below. With {"stretch": true, "size": [0, 40]} the corners
            // become [0, 0] and [1, 1], and the size stays [0, 40].
            for (const char* key : {"anchorMin", "anchorMax"}) rect.emplace(key, Json(rect["anchor"]));
        }
        if (rect.value("stretch", false)) {
            rect.emplace("anchorMin", Json::array({0, 0}));
            rect.emplace("anchorMax", Json::array({1, 1}));
            rect.emplace("size", Json::array({0, 0}));
        }
        rect.erase("anchor");
        rect.erase("stretch");
        return rect;
    }

    Component& ComponentByKey(const SceneObject& object, std::string_view key) const {
        // Matches the key as the file spells it, '#' part included. If none is equal, the class
        // name decides below: with "Image#1" and "Image#2", the key "Image" gives the first Image
        // on the object.
        for (const Pending& pending : _pending) {
            if (&pending.component->Object() == &object && pending.key == key) return *pending.component;
        }
        // An object of another file is known by its classes only.
        for (const auto& component : object.Components()) {
            if (Value::Of(*component).GetType().name == key) return *component;
        }
        throw FormatError("'{}' has no component {}", object.Path(), key);
    }

    std::vector<Pending> _pending;
};

void Build(const std::string& file, const Json& objects, SceneObject& root) {
    Within(file, [&] {
        // One pair serves the whole file, so templates are shared and references may cross between
        // its top objects.
        Expander expander;
        Builder builder;
        for (const Json& object : objects) builder.Create(expander.Expand(object), root);
        builder.ReadFields();
    });
}

}  // namespace

void SceneFile::BuildScene(const std::string& file, SceneObject& root) {
    const Json objects = ReadFile(file);
    if (!objects.is_array()) throw FormatError("{}: a scene is a list of objects", file);
    Build(file, objects, root);
}

void SceneFile::BuildTemplate(const std::string& path, SceneObject& root) {
    const std::string file = path + ".json";
    // A template file holds a single object, so it is wrapped as a list of one. A list in the file
    // fails in Overlay.
    Build(file, Json::array({ReadFile(file)}), root);
}

Component& SceneFile::AddComponent(SceneObject& object, const Type& type) {
    // Transforms are refused because every object is constructed with its own, which must stay the
    // first component.
    if (type.createReferent == nullptr || !type.Is(TypeOf<Component>()) || type.Is(TypeOf<Transform>())) {
        throw FormatError("{} is not a component that can be added", type.name);
    }
    return object.AddComponent(
        std::unique_ptr<Component>(static_cast<Component*>(type.createReferent().release())));
}

bool SceneFile::ReadSettings(const std::string& path, const Value& settings) {
    const std::string file = path + ".json";
    if (!Use<Assets>().Exists(file)) return false;
    const Json json = ReadFile(file);
    // With no starting object and nothing pending, a path must begin with '@', and a component can
    // be named by its class only.
    const auto resolve = [](std::string_view text) { return Builder().Resolve(nullptr, text); };
    Within(file, [&] { ReadJson(json, settings, JsonSource::Authored, resolve); });
    return true;
}

}  // namespace quoits

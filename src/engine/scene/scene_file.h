#pragma once

#include <memory>
#include <string>

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"

namespace quoits {

/// Reads the JSON assets that describe objects and settings; docs/SCENES.md has the format. Every fault
/// raises a `FormatError` that names the file, the object and the field.
namespace SceneFile {

/// Builds the objects of a scene file under `root`, which must be switched off.
void BuildScene(const std::string& file, SceneObject& root);
/// The same for the one object of a template, whose path lacks the ".json".
void BuildTemplate(const std::string& path, SceneObject& root);

/// Adds a new component of a described class.
Component& AddComponent(SceneObject& object, const Type& type);

/// Fills `settings` from the asset `path` + ".json"; false when there is no such asset.
bool ReadSettings(const std::string& path, const Value& settings);

}  // namespace SceneFile

/// Reads a settings asset anew, such as "Profile0/Database/PriceSetting"; null when there is none. Its
/// references can name templates only.
template <class T>
std::shared_ptr<T> LoadSettings(const std::string& path) {
    auto settings = std::make_shared<T>();
    return SceneFile::ReadSettings(path, Value::Of(*settings)) ? settings : nullptr;
}

}  // namespace quoits

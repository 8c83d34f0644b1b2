/*
 * Keeps a material's settings behind a shared pointer, so that copies of a handle see each other's
 * changes. Reads go through `Settings`, which raises on an unset handle; writes go through
 * `operator->`, which also notes `Activity`.
 */
#include "engine/render/material.h"

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/ports/asset_cache.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/json.h"

namespace quoits {

QUOITS_TYPE(MaterialSettings, void, tint, blend, mainTexture, mainTextureOffset, mainTextureScale, repeating);

struct Material::Data {
    MaterialSettings settings;
    std::string path;
};

Material::Material(MaterialSettings settings) : _data(std::make_shared<Data>(Data{std::move(settings)})) {}

Material Material::FromText(std::string_view path) {
    return LoadOnce<Material>(path, [path](const std::string& text) {
        Material material(FromJson<MaterialSettings>(text, JsonSource::Authored));
        material._data->path = path;
        return material;
    });
}

const std::string& Material::ToText() const {
    // Static because a reference to it is returned, which must outlive the call.
    static const std::string kNone;
    return _data ? _data->path : kNone;
}

MaterialSettings* Material::operator->() const {
    const MaterialSettings& settings = Settings();
    // Noted before the caller writes, as nothing here sees the write; otherwise a resting frame
    // could keep showing the old settings.
    Activity::Note();
    return const_cast<MaterialSettings*>(&settings);
}

const MaterialSettings& Material::Settings() const {
    if (!_data) throw UnsetReferenceError("an unset material was used");
    return _data->settings;
}

}  // namespace quoits

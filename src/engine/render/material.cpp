#include "engine/render/material.h"

#include "engine/base/error.h"

namespace quoits {

struct Material::Data {
    MaterialSettings settings;
    std::string path;
};

Material::Material(MaterialSettings settings) : _data(std::make_shared<Data>(Data{std::move(settings)})) {}

const std::string& Material::ToText() const {
    static const std::string kNone;
    return _data ? _data->path : kNone;
}

MaterialSettings* Material::operator->() const {
    if (!_data) throw UnsetReferenceError("an unset material was used");
    return &_data->settings;
}

}  // namespace quoits

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace quoits {

/// The fields of a material's JSON asset.
struct MaterialSettings {
    Color tint = kWhite;
    BlendMode blend = BlendMode::Alpha;
    /// When set, it is shown in place of the sprite, at `uv * mainTextureScale + mainTextureOffset`.
    Texture mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    /// Whether the main texture repeats outside 0..1; if not, nothing is drawn there.
    bool repeating = true;
};

/// A shared handle to a way of drawing. A scene names one by its asset's path ("materials/glow.json"); the
/// unset material draws a sprite as it is.
class Material {
public:
    Material() = default;
    explicit Material(MaterialSettings settings);

    static Material FromText(std::string_view path);
    /// The asset's path; empty for a material made at run time.
    const std::string& ToText() const;

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Material&) const = default;

    /// To change: a change shows wherever this material is used. Raises when unset.
    MaterialSettings* operator->() const;
    /// To read. Raises when unset.
    const MaterialSettings& Settings() const;
    /// A material with the same settings that can be changed on its own. Raises when unset.
    Material Instantiate() const { return Material(Settings()); }

private:
    struct Data;

    std::shared_ptr<Data> _data;
};

}  // namespace quoits

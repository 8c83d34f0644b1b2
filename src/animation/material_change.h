#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace quoits {

class SpriteRenderer;

/// Renderers that wear the same material, and the materials to choose from.
struct MaterialChange {
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    Material defaultMaterial;
    std::vector<Material> indexMaterials;

    void SetDefaultMaterial() const;
    /// `index` goes round the list. A negative one, or an empty list, raises an error.
    void SetMaterial(int index) const;
};

class MaterialChangeScript : public Component {
public:
    std::vector<MaterialChange> materialChanges;

    void SetDefaultMaterial() const;
    void SetMaterial(int index) const;
};

}  // namespace quoits

/*
 * Puts sprite renderers, held in groups, back on their group's default material or on one picked
 * by index. The script hands each call to its groups in list order, and a group writes straight to
 * its renderers without recording the choice.
 */
#include "animation/material_change.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"

namespace quoits {

QUOITS_TYPE(MaterialChange, void, spriteRenderers, defaultMaterial, indexMaterials);
QUOITS_TYPE(MaterialChangeScript, Component, materialChanges)
    .Operation<&MaterialChangeScript::SetDefaultMaterial>("SetDefaultMaterial")
    .Operation<&MaterialChangeScript::SetMaterial>("SetMaterial");

void MaterialChange::SetDefaultMaterial() const {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) renderer->material = defaultMaterial;
}

void MaterialChange::SetMaterial(int index) const {
    for (const Ref<SpriteRenderer>& renderer : spriteRenderers) {
        // Tested for each renderer, so a group without renderers takes any index. It must precede
        // the remainder, which would divide by 0 for an empty list.
        if (index < 0 || indexMaterials.empty()) throw IndexError(index, indexMaterials.size());
        // With 3 materials, index 7 gives 7 % 3 = 1, the second one.
        renderer->material = At(indexMaterials, index % SizeOf(indexMaterials));
    }
}

void MaterialChangeScript::SetDefaultMaterial() const {
    for (const MaterialChange& group : materialChanges) group.SetDefaultMaterial();
}

void MaterialChangeScript::SetMaterial(int index) const {
    for (const MaterialChange& group : materialChanges) group.SetMaterial(index);
}

}  // namespace quoits

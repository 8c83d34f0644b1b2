#pragma once

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/custom_text.h"

namespace quoits {

/// The kinds of component beside it through which a component can show something. It writes to whichever of
/// them its object has, to the first of each kind.
template <class... Kinds>
struct Outputs {
    static bool AnyOn(const Component& owner) { return (owner.GetComponent<Kinds>() || ...); }

    template <class Write>
    static void ForEach(const Component& owner, const Write& write) {
        const auto writeIfPresent = [&write](auto* output) {
            if (output != nullptr) write(*output);
        };
        (writeIfPresent(owner.Object().Find<Kinds>()), ...);
    }

    static void SetText(const Component& owner, const std::string& text) {
        ForEach(owner, [&text](auto& output) { output.SetText(text); });
    }

    static void SetSprite(const Component& owner, const Sprite& sprite) {
        ForEach(owner, [&sprite](auto& output) { output.sprite = sprite; });
    }
};

using PictureOutputs = Outputs<Image, SpriteRenderer>;
using LabelOutputs = Outputs<Label, StyledLabel>;
using TextOutputs = Outputs<Label, StyledLabel, MyCustomText>;

}  // namespace quoits

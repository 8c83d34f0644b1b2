#pragma once

#include <memory>
#include <vector>

#include "data/legacy_level.h"
#include "engine/base/error.h"
#include "engine/render/texture.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "ui/bindings/index_condition.h"

// Aids for those who make scenes and levels.

namespace quoits {

/// The settings of an editor for brick levels.
struct EditorAssets {
    /// The levels being edited.
    LevelGroup Target;
    Vec2 TileSize{35, 35};
    Vec2 Spacing{3, 3};
    std::vector<Texture> TileTextures;
    std::vector<Texture> SpecialTextures;
    /// The bricks to paint with.
    std::vector<Brick> Samples;
    std::vector<ColorCondition> ColorConditions;
    std::vector<Color> Colors = DefaultColors();

    /// Of the last condition that `value` reaches, counting from the first until one that it does not; 0
    /// when it reaches none.
    int GetIndex(int value) const;
    Color GetColor(int value) const { return At(ColorConditions, GetIndex(value)).Color; }

private:
    static std::vector<Color> DefaultColors();
};

/// Makes its calls, and then has its object start anew.
class EditorFunctionExecute final : public Component {
public:
    /// Seconds from its waking to `Execute`; with 0 it waits to be called.
    int InvokeAfter = 0;
    Callbacks MyEvent;

    void Execute() const;

private:
    void OnWake() override;
};

/// A mark for an editor; it does nothing in the game.
class FindMissingScript final : public Component {};

}  // namespace quoits

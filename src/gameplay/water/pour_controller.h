#pragma once

#include <span>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"
#include "foundation/transform_extensions.h"

namespace quoits {

class SpriteRenderer;

/// The tilt at which a tube has run dry. It is upright at 0, a full one starts to pour at 1, and each step
/// from there pours one layer.
inline constexpr int kFullTilt = 5;

/// Widens the liquid, which stays level, so that it still fills a tube that leans.
struct ScaleApply {
    std::vector<Ref<Transform>> widthScales;
    Vec2 widthScaleFrom{1, 1};
    Vec2 widthScaleTo{3, 3};
    AnimationCurve widthScaleCurve = AnimationCurve::Linear();

    /// `t` runs from 0, upright, to 1.
    void Apply(float t) const;
};

/// The sprites of a tube's liquid. They hang from the mouth, each by its top edge.
struct SpriteSizeAndAnchor {
    /// These three have one entry for each layer, from the bottom.
    std::vector<Ref<SpriteRenderer>> renderers;
    std::vector<Ref<SpriteRenderer>> surfaceRenderers;
    std::vector<Ref<SpriteRenderer>> bottomRenderers;
    /// The air above the liquid of a full, upright tube.
    float onTopSize = 0;
    /// The height of a layer at each whole step of the tilt.
    std::vector<float> sizeWhenRotating;
    /// Lowers all of the liquid.
    float topAdjust = 0;
    /// How far neighbouring layers overlap.
    float gapAdjust = 0;
    /// How far the last layer sinks as it runs out.
    float lastAdjust = 0;
    /// These four show the liquid that is coming in.
    Ref<SpriteRenderer> fillUpRenderer;
    Ref<SpriteRenderer> fillUpSurfaceRenderer;
    Ref<SpriteRenderer> fillUpWaveRenderer;
    Ref<SpriteRenderer> fillUpBottomRenderers;
    /// The stream that leaves this tube: within the other tube, and above it.
    Ref<SpriteRenderer> pouringLineInside;
    Ref<SpriteRenderer> pouringLineOutSide;
    /// Factors on the height of the bottom layer, which must reach the end of the glass.
    float bottomSizeScaleIdle = 1.1F;
    float bottomSizeScalePouring = 3;

    /// Stacks the layers for the tilt `t`.
    void Apply(float t) const;
    /// Shows `t` layers of incoming liquid on top of `values`.
    void UpdateWaveFill(std::span<const int> values, float t) const;
};

/// Tilts a tube, and keeps its liquid in step.
class PourController final : public Component {
public:
    // Editing aids that hold the tube at a tilt, or at a fill. The amounts are in tenths.
    bool testRotate = false;
    float testRotateValueX10 = 10;
    bool testFilling = false;
    std::vector<int> testFillValues;
    float testFillValueT = 10;

    /// Is moved by `localMove` over the first step of the tilt.
    Ref<Transform> localMoveTransform;
    Ref<Transform> rotateTransform;
    Vec2 localMove;
    /// The tilt, from 0 to `kFullTilt`.
    ReactiveProperty<float> degreeT;
    /// The clockwise angle at each whole step of the tilt.
    std::vector<float> pourDegree;
    AnchorCenterOfRotateObject anchorCenterOfRotateObject;
    ScaleApply widthScaleApply;
    SpriteSizeAndAnchor spriteSizeAndAnchor;

    void SetDegreeT(float d);
    void UpdateDegree() const;

private:
    void OnFrame() override;
    bool WantsFrames() const override { return testRotate || testFilling; }
};

/// Keeps a sprite at a fixed distance from the drawing order of the whole that it is a part of.
class SortingOrderComponent final : public Component {
public:
    int add = 0;

    void SetOrder(int origin);
    /// Editing aid: takes `add` from the sprite's present order.
    void Copy();

private:
    SpriteRenderer& Renderer();

    Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace quoits

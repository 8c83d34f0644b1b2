/*
 * Turns one number, the tilt, into the pose of a tube and the shape of its liquid. `SetDegreeT`
 * stores the tilt, and `UpdateDegree` reads it back to widen the liquid, stack its layers down
 * from the mouth, and shift and turn the tube. Liquid that comes in is a separate body, which
 * `UpdateWaveFill` places without regard to the tilt.
 */
#include "gameplay/water/pour_controller.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(ScaleApply, void, widthScales, widthScaleFrom, widthScaleTo, widthScaleCurve);
QUOITS_TYPE(SpriteSizeAndAnchor, void, renderers, surfaceRenderers, bottomRenderers, onTopSize,
            sizeWhenRotating, topAdjust, gapAdjust, lastAdjust, fillUpRenderer, fillUpSurfaceRenderer,
            fillUpWaveRenderer, fillUpBottomRenderers, pouringLineInside, pouringLineOutSide,
            bottomSizeScaleIdle, bottomSizeScalePouring);
QUOITS_TYPE(PourController, Component, testRotate, testRotateValueX10, testFilling, testFillValues,
            testFillValueT, localMoveTransform, rotateTransform, localMove, degreeT, pourDegree,
            anchorCenterOfRotateObject, widthScaleApply, spriteSizeAndAnchor)
    .Operation<&PourController::UpdateDegree>("UpdateDegree");
QUOITS_TYPE(SortingOrderComponent, Component, add).Operation<&SortingOrderComponent::Copy>("Copy");

namespace {

/// Below this tilt a tube counts as standing.
constexpr float kIdleTilt = 0.25F;
/// The first layer to come into an empty tube is this many layers high, to fill its round end.
constexpr float kFirstFillScale = 1.5F;

/// Reads a table with an entry for each whole step of the tilt. Beyond its ends it stays level.
float ValueAtTilt(const std::vector<float>& table, float tilt) {
    // A tilt of 2.25 lies a quarter of the way from entry 2 to entry 3. Past the last entry both
    // ends are that entry, so the weight no longer counts. The table needs at least one entry.
    const int last = SizeOf(table) - 1;
    const int step = std::max(std::min(FloorToInt(tilt), last), 0);
    return Lerp(At(table, step), At(table, std::min(step + 1, last)), tilt - static_cast<float>(step));
}

void SetLocalY(const Component& part, float y) {
    Vec3 position = part.GetTransform().LocalPosition();
    position.y = y;
    part.GetTransform().SetLocalPosition(position);
}

/// Hangs a body of liquid `depth` below the mouth. `bottom` is a child of `body`.
void Hang(SpriteRenderer& body, const SpriteRenderer& bottom, float depth, float height) {
    body.size.Change().y = height;
    SetLocalY(body, -depth);
    // The bottom moves with its body, so its offset is the height alone and leaves out the depth.
    SetLocalY(bottom, -height);
}

}  // namespace

void ScaleApply::Apply(float t) const {
    const Vec2 scale = Lerp(widthScaleFrom, widthScaleTo, widthScaleCurve.Evaluate(t));
    for (const Ref<Transform>& target : widthScales) target->localScale = {scale, 0};
}

void SpriteSizeAndAnchor::Apply(float t) const {
    const float layerHeight = ValueAtTilt(sizeWhenRotating, t);
    t = std::clamp(t, 0.0F, static_cast<float>(SizeOf(sizeWhenRotating) - 1));
    const int step = FloorToInt(t);
    // With 4 layers and a tilt of 2.25, `draining` is 2: slot 3 is hidden, slot 2 keeps 0.75 of
    // its height, and the two below are whole. Under a tilt of 1 it is 4, which is no slot, so
    // nothing shrinks yet.
    const int draining = SizeOf(renderers) - step;

    // The air at the mouth closes between tilt 0 and 1, and the last layer sinks between 4 and 5.
    float depth = Lerp(0.0F, lastAdjust, t - (kFullTilt - 1)) + Lerp(onTopSize, 0.0F, t) + topAdjust;
    for (int slot = SizeOf(renderers) - 1; slot >= 0; --slot) {
        const bool shown = slot == 0 || slot <= draining;
        float height = shown ? layerHeight : 0;
        // The bottom layer is tested first, so it never shrinks like the others. It runs out by
        // sinking.
        if (slot == 0) {
            height *= t < kIdleTilt ? bottomSizeScaleIdle : bottomSizeScalePouring;
        } else if (slot == draining) {
            height *= 1 - (t - static_cast<float>(step));
        }
        SpriteRenderer& layer = *At(renderers, slot);
        layer.GetTransform().localScale.Change().y = shown ? 1 : 0;
        Hang(layer, *At(bottomRenderers, slot), depth + gapAdjust, height);
        // With a height of 1 and an overlap of 0.1, a layer that spans 0.1 to 1.1 is followed by
        // one that starts at 1. A hidden layer has no height and just moves the next one up by the
        // overlap.
        depth += height - gapAdjust;
    }
}

void SpriteSizeAndAnchor::UpdateWaveFill(std::span<const int> values, float t) const {
    const float layerHeight = At(sizeWhenRotating, 0);
    // In layers: the room above what the tube holds, and how much of it has been filled.
    const float room = values.empty() ? 3 + kFirstFillScale : 4 - static_cast<float>(values.size());
    // An empty tube has room for 4.5 layers, and the first to come in fills 1.5 of them. That
    // leaves 3, the same room as above one settled layer, so the surface does not jump when the
    // layer becomes the tube's own.
    const float filled = values.empty() ? Lerp(0.0F, kFirstFillScale, t) + std::max(t - 1, 0.0F) : t;
    // With 2 layers held and half a layer in, the body starts 1.5 layers down and is 0.5 high, so
    // it ends on the liquid below.
    const float depth = onTopSize + topAdjust + 3 * gapAdjust + (room - filled) * layerHeight;
    Hang(*fillUpRenderer, *fillUpBottomRenderers, depth, filled * layerHeight);
}

void PourController::OnFrame() {
    if (testRotate) SetDegreeT(testRotateValueX10 / 10);
    if (testFilling) {
        spriteSizeAndAnchor.fillUpRenderer->SetActive(true);
        spriteSizeAndAnchor.UpdateWaveFill(testFillValues, testFillValueT / 10);
    }
}

void PourController::SetDegreeT(float d) {
    degreeT.Set(d);
    UpdateDegree();
}

void PourController::UpdateDegree() const {
    const float tilt = degreeT.Value();
    widthScaleApply.Apply(tilt / kFullTilt);
    spriteSizeAndAnchor.Apply(tilt);
    // The shift is half done at tilt 0.5 and complete from 1 on, while the turn goes on. The table
    // holds clockwise angles, hence the minus sign.
    localMoveTransform->SetLocalPosition({localMove * Clamp01(tilt), 0});
    rotateTransform->localRotation = RotationZ(-ValueAtTilt(pourDegree, tilt));
    anchorCenterOfRotateObject.AnchorX();
}

SpriteRenderer& SortingOrderComponent::Renderer() {
    // Is looked up on first use and then kept.
    if (!_spriteRenderer) _spriteRenderer = &RequireComponent<SpriteRenderer>();
    return *_spriteRenderer;
}

void SortingOrderComponent::SetOrder(int origin) {
    Renderer().sortingOrder = origin + add;
}

void SortingOrderComponent::Copy() {
    // Takes the sprite to stand at an origin of 0: an order of 3 becomes an `add` of 3, and
    // `SetOrder(50)` then gives 53. Run it before another origin has been added.
    add = Renderer().sortingOrder;
}

}  // namespace quoits

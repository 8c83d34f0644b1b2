#pragma once

#include <cmath>
#include <vector>

#include "engine/rx/observable.h"
#include "engine/scene/transform.h"
#include "foundation/conditions.h"
#include "foundation/rect_layouts.h"

namespace quoits {

class AspectFitter;
class Camera;

/// The screen's width over its height, which is also that of every camera.
float ScreenAspect();

/// Fires early in each frame for which the screen has a new size. Subscribe to it at once.
Observable<Unit> ScreenResized();

/// Makes `rect` cover exactly that part of its parent.
void SpanAnchors(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax);

/// The record whose `Aspect` is nearest to the screen's, the first of equally near ones; null unless it is
/// nearer than `epsilon`.
template <class Records>
auto* NearestToScreen(Records&& records, float epsilon = INFINITY) {
    const float aspect = ScreenAspect();
    decltype(&*records.begin()) nearest = nullptr;
    for (auto& record : records) {
        const float distance = std::abs(record.Aspect - aspect);
        if (distance < epsilon) {
            epsilon = distance;
            nearest = &record;
        }
    }
    return nearest;
}

/// Fits its object to the screen when it wakes and after each resize. What it ends up with does not depend on
/// the sizes that the screen had on the way.
class ScreenAdapter : public Component {
public:
    virtual void SetPos() = 0;

protected:
    void OnWake() override;

    /// An adapter that leaves some screens alone makes its changes through these, and they are taken back
    /// before it looks at a new size.
    void SetScale(Vec3 scale);
    void SetAnchoredPosition(Vec2 position);
    void OnRestore(Action undo) { _undoSteps.push_back(std::move(undo)); }

private:
    void Restore();

    std::vector<Action> _undoSteps;
};

struct CameraSizeByResolutionCondition {
    float Aspect = 0;
    /// The orthographic size.
    float Size = 0;
};

class CameraSizeByResolution : public ScreenAdapter {
public:
    std::vector<CameraSizeByResolutionCondition> Conditions;

    quoits::Camera& Camera() const;
    auto* NearestCondition(float epsilon) { return NearestToScreen(Conditions, epsilon); }
    void SetPos() override;
};

struct DeltaByResolutionCondition {
    float Aspect = 0;
    /// The size delta.
    Vec2 Size;
};

class DeltaSizeByResolution : public ScreenAdapter {
public:
    std::vector<DeltaByResolutionCondition> Conditions;

    auto* NearestCondition(float epsilon) { return NearestToScreen(Conditions, epsilon); }
    void SetPos() override;
};

struct ScaleAndAnchorByResolutionCondition {
    float Aspect = 0;
    Vec3 Scale;
};

/// Does nothing unless a record lies within 1 of the screen's aspect.
class ScaleAndAnchorByResolution : public ScreenAdapter {
public:
    std::vector<ScaleAndAnchorByResolutionCondition> Conditions;
    /// Also moves the object onto its anchors.
    bool Anchor = true;

    auto* NearestCondition(float epsilon) { return NearestToScreen(Conditions, epsilon); }
    void SetPos() override;
};

struct PositionByResolutionCondition {
    float Aspect = 0;
    /// How the screen's aspect must compare with `Aspect`.
    MyEnumCondition Condition = MyEnumCondition::Greater;
    Vec3 AnchoredPosition;
};

/// Takes the position of the first record that matches, if one does.
class PositionByResolution : public ScreenAdapter {
public:
    std::vector<PositionByResolutionCondition> Conditions;

    void SetPos() override;
};

/// On a screen whose aspect is above `Ratio`, holds its object to the aspect `Default` and scales it by the
/// screen's.
class WideScreenAdjuster : public ScreenAdapter {
public:
    float Ratio = 0.65F;
    float Default = 0.5625F;

    void SetPos() override;

    /// Editing aid.
    void FitParent();

private:
    Ref<AspectFitter> _fitter;
};

/// Applies `WhenHavingNotch` at its first frame, on every device.
class NotchFixer : public Component {
public:
    RectCopy WhenHavingNotch;
    RectCopy WhenNotHavingNotch;

    // Editing aids.
    void CopyWhenHaveNotch();
    void CopyWhenNotHaveNotch();
    void ApplyWhenHaveNotch();
    void ApplyWhenNotHaveNotch();

protected:
    void OnFirstFrame() override { ApplyWhenHaveNotch(); }
};

/// Puts `Target` where this object stands: at its first frame, and again after each resize.
class CopyPosititionFromCanvasToWorld : public Component {
public:
    Ref<Transform> Target;
    bool DisableOnStart = false;

    void copy() const;

protected:
    void OnFirstFrame() override;

private:
    Routine CopyOnceLaidOut();
};

}  // namespace quoits

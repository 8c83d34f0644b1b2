/*
 * Fits objects to the shape of the screen. ScreenAdapter drives most of it: at wake it calls
 * SetPos, and after each resize it runs the stored undo steps and calls SetPos again, which each
 * adapter overrides to pick a record by aspect or to work out a scale. Adapters that may skip a
 * screen record how to undo their changes, while those that overwrite the same value each time
 * need not. CopyPosititionFromCanvasToWorld stands apart: it listens for resizes itself and copies
 * a position.
 */
#include "ui/screen_adapters.h"

#include <utility>

#include "engine/ports/display.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/rx/streams.h"
#include "engine/text/format.h"
#include "engine/widgets/layouts.h"

namespace quoits {
namespace {

bool Matches(const PositionByResolutionCondition& record, float aspect) {
    // Conditions that come after Less in the enum never match.
    if (record.Condition > MyEnumCondition::Less) return false;
    const bool holds = VarnExtensions::Compare(record.Condition, aspect, record.Aspect);
    if (record.Condition == MyEnumCondition::LessOrEqual) Log::Info("{}", holds ? "True" : "False");
    return holds;
}

}  // namespace

QUOITS_TYPE(ScreenAdapter, Component).Operation<&ScreenAdapter::SetPos>("SetPos");
QUOITS_TYPE(CameraSizeByResolutionCondition, void, Aspect, Size);
QUOITS_TYPE(CameraSizeByResolution, ScreenAdapter, Conditions);
QUOITS_TYPE(DeltaByResolutionCondition, void, Aspect, Size);
QUOITS_TYPE(DeltaSizeByResolution, ScreenAdapter, Conditions);
QUOITS_TYPE(ScaleAndAnchorByResolutionCondition, void, Aspect, Scale);
QUOITS_TYPE(ScaleAndAnchorByResolution, ScreenAdapter, Conditions, Anchor);
QUOITS_TYPE(PositionByResolutionCondition, void, Aspect, Condition, AnchoredPosition);
QUOITS_TYPE(PositionByResolution, ScreenAdapter, Conditions);
QUOITS_TYPE(WideScreenAdjuster, ScreenAdapter, Ratio, Default)
    .Operation<&WideScreenAdjuster::FitParent>("FitParent");
QUOITS_TYPE(NotchFixer, Component, WhenHavingNotch, WhenNotHavingNotch)
    .Operation<&NotchFixer::CopyWhenHaveNotch>("CopyWhenHaveNotch")
    .Operation<&NotchFixer::CopyWhenNotHaveNotch>("CopyWhenNotHaveNotch")
    .Operation<&NotchFixer::ApplyWhenHaveNotch>("ApplyWhenHaveNotch")
    .Operation<&NotchFixer::ApplyWhenNotHaveNotch>("ApplyWhenNotHaveNotch");
QUOITS_TYPE(CopyPosititionFromCanvasToWorld, Component, Target, DisableOnStart)
    .Operation<&CopyPosititionFromCanvasToWorld::copy>("copy");

float ScreenAspect() {
    const Vec2 size = ScreenSize();
    // A screen of 1080 by 1920 gives 0.5625.
    return size.x / size.y;
}

Observable<Unit> ScreenResized() {
    // A resize comes as an event, which brings a frame.
    return Streams::EveryWakingTick()
        .Where([last = ScreenSize()]() mutable { return std::exchange(last, ScreenSize()) != ScreenSize(); })
        .AsUnit();
}

void SpanAnchors(RectTransform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.SetAnchoredPosition({});
    // A size delta of zero makes the rect exactly as large as the span between its anchors.
    rect.sizeDelta = Vec2();
}

void ScreenAdapter::OnWake() {
    Own(ScreenResized().Subscribe([this] {
        // Has to come before SetPos: an adapter that skips the new size would otherwise keep the
        // change made for the old one.
        Restore();
        SetPos();
    }));
    SetPos();
}

void ScreenAdapter::SetScale(Vec3 scale) {
    // The capture reads the old scale now, before the line below overwrites it.
    OnRestore([this, before = GetTransform().localScale] { GetTransform().localScale = before; });
    GetTransform().localScale = scale;
}

void ScreenAdapter::SetAnchoredPosition(Vec2 position) {
    RectTransform& rect = GetRectTransform();
    OnRestore([&rect, before = rect.AnchoredPosition()] { rect.SetAnchoredPosition(before); });
    rect.SetAnchoredPosition(position);
}

void ScreenAdapter::Restore() {
    // Runs the last step first, so if several changed the same value, the one from before the
    // first change is what remains.
    for (; !_undoSteps.empty(); _undoSteps.pop_back()) _undoSteps.back()();
}

Camera& CameraSizeByResolution::Camera() const {
    return RequireComponent<quoits::Camera>();
}

void CameraSizeByResolution::SetPos() {
    if (const auto* nearest = NearestToScreen(Conditions)) Camera().orthographicSize = nearest->Size;
}

void DeltaSizeByResolution::SetPos() {
    if (const auto* nearest = NearestToScreen(Conditions)) GetRectTransform().sizeDelta = nearest->Size;
}

void ScaleAndAnchorByResolution::SetPos() {
    // The limit is strict: on a screen of aspect 0.5 a record at 1.4 can be chosen, but one at 1.5
    // cannot.
    const auto* nearest = NearestCondition(1);
    if (nearest == nullptr) return;
    SetScale(nearest->Scale);
    if (Anchor) SetAnchoredPosition({});
}

void PositionByResolution::SetPos() {
    const float aspect = ScreenAspect();
    Log::Info("{}", FormatNumber(aspect));
    // The order of the records matters: for an aspect of 0.5, Less than 0.8 placed before Less
    // than 0.6 wins, and the second is never reached.
    for (const PositionByResolutionCondition& record : Conditions) {
        if (Matches(record, aspect)) return SetAnchoredPosition(record.AnchoredPosition);
    }
}

void WideScreenAdjuster::SetPos() {
    const float aspect = ScreenAspect();
    if (aspect <= Ratio) return;
    // Added once and then reused, since the undo step below only turns its mode to None.
    if (!_fitter) _fitter = &Object().AddComponent<AspectFitter>();
    _fitter->aspectMode = AspectMode::WidthControlsHeight;
    _fitter->aspectRatio = Default;
    // The mode is cleared before the size is put back, so that the fitter no longer governs the
    // size being restored.
    OnRestore([this, size = GetRectTransform().sizeDelta] {
        _fitter->aspectMode = AspectMode::None;
        GetRectTransform().sizeDelta = size;
    });
    // With the default Ratio, an aspect of 0.75 scales x and y by 0.75. This adds an undo step of
    // its own, which runs before the one above.
    SetScale({aspect, aspect, 0});
}

void WideScreenAdjuster::FitParent() {
    SpanAnchors(GetRectTransform(), {0, 0}, {1, 1});
}

void NotchFixer::CopyWhenHaveNotch() {
    WhenHavingNotch = RectCopy::Copy(GetRectTransform());
}

void NotchFixer::CopyWhenNotHaveNotch() {
    WhenNotHavingNotch = RectCopy::Copy(GetRectTransform());
}

void NotchFixer::ApplyWhenHaveNotch() {
    WhenHavingNotch.Apply(GetRectTransform());
}

void NotchFixer::ApplyWhenNotHaveNotch() {
    WhenNotHavingNotch.Apply(GetRectTransform());
}

void CopyPosititionFromCanvasToWorld::copy() const {
    Target->SetPosition(GetTransform().Position());
}

void CopyPosititionFromCanvasToWorld::OnFirstFrame() {
    copy();
    Own(ScreenResized().Subscribe([this] { Own(StartRoutine(CopyOnceLaidOut())); }));
    // Comes after the first copy, so Target has its place even when this object is switched off.
    if (DisableOnStart) SetActive(false);
}

Routine CopyPosititionFromCanvasToWorld::CopyOnceLaidOut() {
    // The resize signal comes early in the frame, so the copy waits until the frame's end, when
    // the layout has had its chance to move this object.
    co_await EndOfFrame{};
    copy();
}

}  // namespace quoits

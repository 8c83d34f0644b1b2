#include "engine/render/drawable.h"

#include "engine/base/activity.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

/// Only building its list tells for certain whether a scene has changed, and that is most of what a resting
/// game costs. So without change or `Activity`, only every few frames are looked at: they catch what a
/// per-frame step begins all by itself.
constexpr int kFramesUntilDozing = 5;
constexpr int kDozingInterval = 4;

Static<Renderer> renderer;
Static<std::int64_t> restingFrames;
/// Whether the last frame built its list, and so saw what a step may have changed without a word.
Static<bool> looked;

}  // namespace

QUOITS_TYPE(Drawable, Component, sortingLayer, sortingOrder);

Drawable::Drawable() {
    Roster<Drawable>::Enter(*this);
}

void Drawing::Collect(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.background = camera ? camera->backgroundColor : kBlack;
    const Affine worldToScreen = Camera::MainView();
    const Transform::SameWhile drawing;
    Roster<Drawable>::ForEachRunning([&](Drawable& drawable) {
        list.SetOrder({drawable.sortingLayer, drawable.sortingOrder});
        Guard([&] { drawable.Draw(list, worldToScreen); });
    });
    list.Sort();
}

void Drawing::Present() {
    const auto& display = Use<Display>();
    if (!display.IsVisible()) return;
    const bool resting = !Activity::Take() && renderer->IsAtRest() && !display.NeedsRepaint();
    *restingFrames = resting ? *restingFrames + 1 : 0;
    *looked = *restingFrames <= kFramesUntilDozing || *restingFrames % kDozingInterval == 0;
    if (!*looked) return;

    Collect(renderer->BeginList());
    renderer->Present();
}

bool Drawing::IsSettled() {
    const auto& display = Use<Display>();
    return !display.IsVisible() ||
           (*looked && !Activity::IsNoted() && renderer->IsAtRest() && !display.NeedsRepaint());
}

Bitmap Drawing::Capture() {
    Collect(renderer->BeginList());
    return renderer->Capture();
}

}  // namespace quoits

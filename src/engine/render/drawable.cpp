#include "engine/render/drawable.h"

#include <utility>

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

/// A change to what is drawn notes `Activity`, so a frame without it shows what the last one showed. Only
/// what steps every frame may change the picture without a word: the first frame of such a step is looked at,
/// and then, while the picture stays as it is, every few.
constexpr int kFramesUntilDozing = 5;
constexpr int kDozingInterval = 4;

Static<Renderer> renderer;
Static<std::int64_t> restingFrames;
/// Whether the last frame stepped.
Static<bool> stepping;
/// Whether a frame that stepped has not been looked at since.
Static<bool> unseenSteps;

}  // namespace

QUOITS_TYPE(Drawable, Component, sortingLayer, sortingOrder);

Drawable::Drawable() {
    Roster<Drawable>::Enter(*this);
}

void Drawing::Collect(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.background = camera ? *camera->backgroundColor : kBlack;
    const Affine worldToScreen = Camera::MainView();
    const Transform::SameWhile drawing;
    Roster<Drawable>::ForEachRunning([&](Drawable& drawable) {
        list.SetOrder({drawable.sortingLayer, drawable.sortingOrder});
        Guard([&] { drawable.Draw(list, worldToScreen); });
    });
    list.Sort();
}

void Drawing::Present(bool stepped) {
    const auto& display = Use<Display>();
    if (!display.IsVisible()) return;
    const bool resting = !Activity::Take() && renderer->IsAtRest() && !display.NeedsRepaint();
    *restingFrames = resting ? *restingFrames + 1 : 0;
    const bool dozing = *restingFrames > kFramesUntilDozing && *restingFrames % kDozingInterval != 0;
    const bool begins = !std::exchange(*stepping, stepped) && stepped;
    const bool looks = !resting || begins || (stepped ? !dozing : *unseenSteps);
    *unseenSteps = !looks && (stepped || *unseenSteps);
    if (!looks) {
#ifndef NDEBUG
        if (!stepped) {
            Collect(renderer->BeginList());
            if (!renderer->Shows()) throw Error("the picture changed, and nothing noted it");
        }
#endif
        return;
    }

    Collect(renderer->BeginList());
    renderer->Present();
}

bool Drawing::IsSettled() {
    const auto& display = Use<Display>();
    return !display.IsVisible() ||
           (!*unseenSteps && !Activity::IsNoted() && renderer->IsAtRest() && !display.NeedsRepaint());
}

Bitmap Drawing::Capture() {
    Collect(renderer->BeginList());
    return renderer->Capture();
}

}  // namespace quoits

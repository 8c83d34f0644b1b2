#include "engine/render/drawable.h"

#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/roster.h"

namespace quoits {
namespace {

Static<Renderer> renderer;

}  // namespace

QUOITS_TYPE(Drawable, Component, sortingLayer, sortingOrder);

Drawable::Drawable() {
    Roster<Drawable>::Enter(*this);
}

void Drawing::Collect(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.background = camera ? camera->backgroundColor : kBlack;
    const Affine worldToScreen = Camera::MainView();
    Roster<Drawable>::ForEachRunning([&](Drawable& drawable) {
        list.SetOrder({drawable.sortingLayer, drawable.sortingOrder});
        Guard([&] { drawable.Draw(list, worldToScreen); });
    });
    list.Sort();
}

void Drawing::Present() {
    if (!Use<Display>().IsVisible()) return;
    Collect(renderer->BeginList());
    renderer->Present();
}

Bitmap Drawing::Capture() {
    Collect(renderer->BeginList());
    return renderer->Capture();
}

}  // namespace quoits

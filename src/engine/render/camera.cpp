/*
 * Maps between world units and screen pixels and picks the camera that the world is seen through.
 * ViewOf holds the one formula, and the conversions back to the world invert its result. Cameras
 * enter a Roster when constructed, which Main then searches.
 */
#include "engine/render/camera.h"

#include "engine/ports/display.h"
#include "engine/reflect/describe.h"
#include "engine/scene/roster.h"
#include "engine/scene/transform.h"

namespace quoits {
namespace {

Affine ViewOf(Vec2 center, float halfHeight) {
    const Vec2 halfScreen = Vec2(ScreenSize()) / 2.0F;
    // On a screen 1080 pixels high, a half height of 5 gives 540 / 5 = 108 pixels to the unit; a
    // half height of 0 gives 0 instead of dividing by it.
    const float scale = halfHeight != 0 ? halfScreen.y / halfHeight : 0;
    return {{scale, 0}, {0, scale}, halfScreen - center * scale};
}

}  // namespace

QUOITS_TYPE(Camera, Component, orthographicSize, backgroundColor, isMain);

Camera::Camera() {
    Roster<Camera>::Enter(*this);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> newest;
    Roster<Camera>::ForEachRunning([&](Camera& camera) {
        // Each match replaces the one before, so the last one visited wins.
        if (camera.isMain) newest = &camera;
    });
    return newest;
}

Affine Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->WorldToScreen() : ViewOf({0, 0}, kDefaultSize);
}

float Camera::Aspect() const {
    const Vec2 screen = ScreenSize();
    return screen.x / screen.y;
}

Affine Camera::WorldToScreen() const {
    return ViewOf(GetTransform().Position(), orthographicSize);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screenPoint) const {
    return {WorldToScreen().Inverse().Point(screenPoint), 0};
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewportPoint) const {
    return ScreenToWorldPoint(viewportPoint * Vec2(ScreenSize()));
}

}  // namespace quoits

#include "foundation/picking.h"

#include <cmath>

#include "engine/ports/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"

namespace quoits::VarnExtensions {
namespace {

constexpr float kCellSize = 0.54F;

float CellStart(float value) {
    return (std::trunc(value / kCellSize) - (value < 0 ? 1.0F : 0.0F)) * kCellSize;
}

}  // namespace

Vec3 WorldToUISpace(const Canvas& canvas, Vec2 worldPosition) {
    return {canvas.ScreenToLocal(Camera::MainView().Point(worldPosition)), 0};
}

Vec3 GetMousePosition() {
    const Vec3 position = GetMousePostionInWorld();
    return {CellStart(position.x), CellStart(position.y) + kCellSize / 2, 0};
}

Vec3 GetMousePostionInWorld() {
    return GetMousePostionInWorld(Use<Input>().PointerPosition());
}

Vec3 GetMousePostionInWorld(Vec2 screenPosition) {
    return {Camera::MainView().Inverse().Point(screenPosition), 0};
}

}  // namespace quoits::VarnExtensions

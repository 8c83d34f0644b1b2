#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace quoits {

/// An upright, orthographic view of the world that fills the screen and is centred on its object. The world
/// is drawn through the main camera; any other only converts points.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 5;

    /// Half the height of the view, in world units.
    Shown<float> orthographicSize = kDefaultSize;
    Shown<Color> backgroundColor = kBlack;
    /// Whether it may be the main camera.
    Shown<bool> isMain = true;

    Camera();

    /// The newest running camera that may be the main one; unset when there is none.
    static Ref<Camera> Main();
    /// `WorldToScreen` of the main camera or, without one, of a default camera at the origin.
    static Affine MainView();

    /// The screen's width over its height.
    float Aspect() const;
    /// To screen pixels from the bottom left.
    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const { return WorldToScreen().Point(worldPoint); }
    /// These two give a point whose z is 0.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec3 ViewportToWorldPoint(Vec2 viewportPoint) const;
};

}  // namespace quoits

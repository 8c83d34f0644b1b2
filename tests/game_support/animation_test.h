#pragma once

#include <memory>

#include "engine/rx/observable.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace quoits {

/// Matches a vector by its x and y.
MATCHER_P3(IsNear, x, y, tolerance, "") {
    *result_listener << "which is " << ToText(arg);
    return std::abs(arg.x - x) <= tolerance && std::abs(arg.y - y) <= tolerance;
}

inline auto IsAt(double x, double y, double tolerance = 1e-3) {
    return IsNear(x, y, tolerance);
}

class AnimationTest : public EngineTest {
protected:
    /// A scene of one interface object, "It", at (10, 20), with these components.
    void Place(std::string_view components, bool active = true) const {
        LoadScene(fmt::format(
            R"([{{"name": "It", "active": {}, "rect": {{"position": [10, 20]}}, "components": {{{}}}}}])",
            active, components));
    }

    static bool IsOn(std::string_view name = "It") { return Object(name).IsActive(); }
    static Vec2 Position(std::string_view name = "It") { return Object(name).GetTransform().LocalPosition(); }
    static Vec2 Scale(std::string_view name = "It") { return *Object(name).GetTransform().localScale; }
    static float Angle(std::string_view name = "It") {
        return EulerZ(Object(name).GetTransform().localRotation);
    }

    /// Runs frames until the stream has given its value, for ten seconds at most, and says how long that
    /// took.
    double Play(const Observable<Unit>& stream) {
        const auto done = std::make_shared<bool>(false);
        stream.Subscribe([done] { *done = true; });
        int frames = 0;
        for (; !*done && frames < 10 / kFrameSeconds; ++frames) Frames();
        return frames * kFrameSeconds;
    }

    /// Matches a time up to a few frames after `seconds`: even a wait for no time may take a frame.
    static auto About(double seconds, int spareFrames = 1) {
        return testing::AllOf(testing::Ge(seconds - 1e-6),
                              testing::Le(seconds + spareFrames * kFrameSeconds + 1e-6));
    }
};

}  // namespace quoits

#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"
#include "engine/base/shown.h"
#include "engine/math/math.h"
#include "engine/rx/observable.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace quoits {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Transform;

namespace detail {
struct TweenState;
}

enum class LoopType {
    Restart,
    /// Every second loop runs backwards.
    ThereAndBack,
};

/// A handle to a value that moves by itself. `Tweens` starts one, and its settings follow at once:
///
///     Tweens::Scale(transform, {1, 1, 1}, 0.5F).SetDelay(0.1F).SetEase(Ease::OutBack);
///
/// It takes its first step later in the same frame, and reads its start value when its delay is over. It runs
/// on when the handle is dropped or its target is switched off, and ends when the target is destroyed. So a
/// callback may capture `this` only if the target is on the same object.
///
/// Copies are the same handle. Nothing can be done to a tween that has ended, and trying is harmless.
class Tween {
public:
    static constexpr int kEndless = -1;

    /// Counts as ended.
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    /// Seconds before the first loop.
    Tween SetDelay(float seconds) const;
    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// The progress is the curve's value at times from 0 to 1.
    Tween SetEase(AnimationCurve curve) const;
    /// How often it plays, or `kEndless`. The way there and the way back are a loop each.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaledTime(bool unscaled = true) const;
    /// Rounds a number or a vector to whole units.
    Tween SetSnapping(bool snapping = true) const;

    /// Called after each new value, the last one included.
    Tween OnUpdate(Action callback) const;
    /// Called when it has played to its end; never for a tween that was killed.
    Tween OnComplete(Action callback) const;

    /// Gives a value when the tween has played to its end, and completes however it ends (at once when it has
    /// already), so a routine that awaits it is never left waiting.
    Observable<Unit> Completion() const;

    bool IsActive() const;
    /// Leaves the value where it is.
    void Kill() const;

private:
    std::weak_ptr<detail::TweenState> _state;
};

namespace detail {

/// Sets the value for a progress: 0 is the start and 1 the end, and an ease may go beyond either.
using TweenWriter = std::function<void(float progress, bool snapping)>;

/// `begin` is called once, when the tween starts moving.
Tween StartTween(Ref<const Referent> target, float duration, std::function<TweenWriter()> begin);

template <class T>
T Blend(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(LerpUnclamped<double>(from, to, progress));
    } else if constexpr (std::is_same_v<T, Quat>) {
        return glm::slerp(from, to, progress);
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

template <class T>
T Snap(const T& value) {
    if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
        return glm::round(value);
    } else {
        return value;
    }
}

}  // namespace detail

/// Gives a drawn colour another alpha, as a change of the whole colour.
inline void SetAlpha(Shown<Color>& color, float alpha) {
    Color changed = color;
    changed.a = alpha;
    color = changed;
}

/// Starts tweens. Durations are seconds; with 0 or less the first step sets the end value.
namespace Tweens {

/// Moves any number, vector, colour or rotation from what `get()` gives to `to`, through `set(value)`.
/// Neither is called once `target` is destroyed.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<const Get&>>>
Tween To(const Referent& target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return detail::StartTween(&target, duration, [get, set, to]() -> detail::TweenWriter {
        return [from = T(get()), set, to](float progress, bool snapping) {
            const T value = detail::Blend(from, to, progress);
            set(snapping ? detail::Snap(value) : value);
        };
    });
}

/// The same for a `field` that lives as long as `target`.
template <class T>
Tween Field(const Referent& target, T& field, std::type_identity_t<T> to, float duration) {
    return To(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, duration);
}

template <class T>
Tween Field(const Referent& target, Shown<T>& field, std::type_identity_t<T> to, float duration) {
    return To(
        target, [&field] { return *field; }, [&field](const T& value) { field = value; }, to, duration);
}

/// The alpha of a `color` that lives as long as `target`.
inline Tween Alpha(const Referent& target, Shown<Color>& color, float to, float duration) {
    return To(
        target, [&color] { return color->a; }, [&color](float alpha) { SetAlpha(color, alpha); }, to,
        duration);
}

/// The world position.
Tween Move(Transform& target, Vec3 to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
Tween AnchoredMove(RectTransform& target, Vec2 to, float duration);
/// These two leave the other axis alone.
Tween AnchoredMoveX(RectTransform& target, float to, float duration);
Tween AnchoredMoveY(RectTransform& target, float to, float duration);
Tween Scale(Transform& target, Vec3 to, float duration);
/// The world rotation, by the shortest way, to angles in degrees about x, y and z.
Tween Rotate(Transform& target, Vec3 to, float duration);
/// The `sizeDelta`.
Tween Size(RectTransform& target, Vec2 to, float duration);

/// The alpha alone.
Tween Fade(SpriteRenderer& target, float to, float duration);
Tween Fade(Graphic& target, float to, float duration);
Tween Fade(CanvasGroup& target, float to, float duration);
Tween Tint(SpriteRenderer& target, Color to, float duration);
Tween Tint(Graphic& target, Color to, float duration);
Tween Fill(Image& target, float to, float duration);

/// Kills every tween of that very target: those of a transform, say, and not those of the image beside it.
void Kill(const Referent& target);
bool IsTweening(const Referent& target);

/// For the engine: whether any tween has yet to end.
bool IsAnyRunning();
/// For the engine: advances every tween by this frame's time. One that a callback starts waits for the next.
void Step();

}  // namespace Tweens

}  // namespace quoits

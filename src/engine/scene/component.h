#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/base/shown.h"
#include "engine/rx/routine.h"
#include "engine/scene/scene_object.h"

namespace quoits {

class RectTransform;

/// A piece of behaviour on a scene object, which owns it. Its public fields are what a scene sets; its
/// source file describes them with `QUOITS_TYPE`.
class Component : public Referent {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const;
    Transform& GetTransform() const { return Object().GetTransform(); }
    /// Raises an error when the object has no interface rectangle.
    RectTransform& GetRectTransform() const;
    const std::string& ObjectName() const { return Object().Name(); }
    /// "name (Class)"
    std::string ToText() const;

    /// Switches the whole object on or off.
    void SetActive(bool active) const { Object().SetActive(active); }

    /// The first `T` on the same object; unset when there is none.
    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }
    /// Raises an error when the object has no `T`.
    template <class T>
    T& RequireComponent() const {
        return Object().RequireComponent<T>();
    }

    /// The component's own switch; a scene sets it as "enabled".
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Woken, enabled, and on an object that is switched on all the way up.
    bool IsRunning() const { return _running; }

    /// Subscriptions that end when the component is destroyed. Only a callback that is in here may capture
    /// `this`.
    CompositeDisposable& OwnedSubscriptions() { return _owned; }
    Subscription Own(Subscription subscription) { return _owned.Add(std::move(subscription)); }
    /// Like `Own`, but the subscription also ends the next time the component stops running.
    Subscription OwnUntilDisabled(Subscription subscription) {
        return _untilDisabled.Add(std::move(subscription));
    }

    /// Calls the component's described operation of that name after `seconds` of game time, also when the
    /// object has been switched off meanwhile.
    void InvokeAfter(std::string_view operation, float seconds);
    /// Cancels the delayed calls of one operation, or of all when none is named.
    void CancelInvoke(std::string_view operation = {});

    /// An error line with this object as its context.
    template <class... Args>
    void LogError(fmt::format_string<Args...> format, Args&&... args) const {
        Log::Write({LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)), Object().Path()});
    }

protected:
    // The life cycle. An error raised in a step is logged and the game goes on.

    /// As it is put on its object, before its fields are set; also on a template.
    virtual void OnAttach() {}
    /// Once, when the object is first switched on all the way up; its scene is whole by then. All the
    /// components of an object wake before any of them is enabled.
    virtual void OnWake() {}
    /// Each time the component starts running.
    virtual void OnEnable() {}
    /// Once, before its first `OnFrame`.
    virtual void OnFirstFrame() {}
    /// Only components that have this step are stepped.
    virtual void OnFrame() { _stepsFrames = false; }
    /// Whether the next `OnFrame` may change anything by itself, without input or a timer. When nothing in
    /// the game does, the main loop sleeps.
    virtual bool WantsFrames() const { return true; }
    virtual void OnDisable() {}
    /// Once, whether or not it ever woke. References to it are still good.
    virtual void OnDestroy() {}
    /// These three reach the components that are running.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class LifeCycle;

    struct DelayedCall {
        std::string_view operation;
        Subscription timer;
    };

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _woken = false;
    bool _running = false;
    bool _begun = false;
    bool _stepsFrames = true;
    CompositeDisposable _owned;
    CompositeDisposable _untilDisabled;
    std::vector<DelayedCall> _delayedCalls;

    static const bool kDescribed;
};

}  // namespace quoits

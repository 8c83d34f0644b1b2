#pragma once

#include "engine/scene/component.h"

namespace quoits {

/// Runs the life-cycle steps of components. For the engine only.
class LifeCycle {
public:
    /// Brings every component at and below `object` to the state that the switches now ask for.
    static void Settle(SceneObject& object);
    static void Settle(Component& component);
    /// Wakes the component if it is due to.
    static void Wake(Component& component);

    /// First-frame steps, then per-frame steps, each in the order of waking.
    static void StepFrame();
    /// Whether a component is yet to begin, or its frame step wants the next frame.
    static bool WantsFrame();
    static void Focus(bool hasFocus);
    static void Pause(bool paused);
    static void Quit();

    static void DestroyAtEndOfFrame(SceneObject& object);
    static void Destroy(SceneObject& object);
    /// Destroys what is due and frees the memory of all that was destroyed in this frame.
    static void EndFrame();

private:
    static void WakeNow(Component& component);
};

}  // namespace quoits

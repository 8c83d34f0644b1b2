#pragma once

#include <vector>

#include "animation/animated_properties.h"
#include "core/view.h"

namespace quoits {

/// An object on a timeline: its pose follows from the time alone. Each channel rests at its start during its
/// delay, goes to its end at an even pace, and rests there. Positions are `ScenePosition`s.
class ScriptAnimationItem : public CoreView {
public:
    /// Its own time, in which all the rest is given, is the timeline's less this.
    float Delay = 0;
    /// The object is on from `ActiveDelay` until `ActiveTime`.
    float ActiveDelay = 0;
    float ActiveTime = 999;

    bool Move = false;
    Vec3 StartMove{1, 1, 1};
    Vec3 EndMove{1, 1, 1};
    float MoveDelay = 0;
    float MoveTime = 1;
    float MoveDelayAfter = 0;

    bool Scale = false;
    Vec3 StartScale{1, 1, 1};
    Vec3 EndScale{1, 1, 1};
    float ScaleDelay = 0;
    float ScaleTime = 1;
    float ScaleDelayAfter = 0;

    bool Fade = false;
    float StartFade = 1;
    float EndFade = 0;
    float FadeDelay = 0;
    float FadeTime = 1;
    float FadeAfter = 0;

    /// The timeline's time at which its last channel is over.
    float GetLargestTime() const;
    void OnChanged(float time);
    void applyAlpha(float a) const { _fadeTarget.SetAlpha(a); }

protected:
    void Register() override;

private:
    FadeTarget _fadeTarget;
};

/// Plays its items round and round in game time, from the start each time it is switched on. A round is as
/// long as the longest item; having none raises an error.
class ScriptAnimationGroup : public Component {
public:
    std::vector<Ref<ScriptAnimationItem>> Items;
    bool IdleOnEnable = true;

protected:
    void OnEnable() override;
    void OnDisable() override { _t = 0; }

private:
    void Advance(float length);

    float _t = 0;
};

}  // namespace quoits

/*
 * Poses objects from a shared clock. The group adds up frame time, wraps it at the length of its
 * longest item and hands it to each item, which subtracts its own `Delay`, switches its object on
 * or off and samples its move, scale and fade channels. No channel keeps progress of its own, so
 * times may come in any order.
 */
#include "animation/script_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"

namespace quoits {
namespace {

template <class T>
T Sample(const T& start, const T& end, float delay, float duration, float time) {
    if (time < delay) return start;
    if (time >= delay + duration) return end;
    // With a delay of 1 and a duration of 2, time 2 gives (2 - 1) / 2 = 0.5. A duration of 0 jumps
    // from start to end and never gets here.
    return Lerp(start, end, (time - delay) / duration);
}

}  // namespace

QUOITS_TYPE(ScriptAnimationItem, CoreView, Delay, ActiveDelay, ActiveTime, Move, StartMove, EndMove,
            MoveDelay, MoveTime, MoveDelayAfter, Scale, StartScale, EndScale, ScaleDelay, ScaleTime,
            ScaleDelayAfter, Fade, StartFade, EndFade, FadeDelay, FadeTime, FadeAfter)
    .Operation<&ScriptAnimationItem::OnChanged>("OnChanged");

void ScriptAnimationItem::Register() {
    CoreView::Register();
    if (Fade) _fadeTarget = FadeTarget(Object());
}

float ScriptAnimationItem::GetLargestTime() const {
    // A `Delay` of 1 with a move of 0.5 + 1 + 0.5 and a fade of 0 + 1 + 0 gives 1 + 2 = 3.
    // `ActiveTime` does not count.
    return Delay + std::max({0.0F, Move ? MoveDelay + MoveTime + MoveDelayAfter : 0,
                             Scale ? ScaleDelay + ScaleTime + ScaleDelayAfter : 0,
                             Fade ? FadeDelay + FadeTime + FadeAfter : 0});
}

void ScriptAnimationItem::OnChanged(float time) {
    // Registering fills the `_fadeTarget` that the fade below writes through.
    CheckRegister();
    const float own = time - Delay;
    const bool shown = own >= ActiveDelay && own < ActiveTime;
    SetActive(shown);
    if (!shown) return;
    if (Move) SetScenePosition(GetTransform(), Sample(StartMove, EndMove, MoveDelay, MoveTime, own));
    if (Scale) GetTransform().localScale = Sample(StartScale, EndScale, ScaleDelay, ScaleTime, own);
    if (Fade) applyAlpha(Sample(StartFade, EndFade, FadeDelay, FadeTime, own));
}

QUOITS_TYPE(ScriptAnimationGroup, Component, Items, IdleOnEnable);

void ScriptAnimationGroup::OnEnable() {
    if (!IdleOnEnable) return;
    if (Items.empty()) throw ArgumentError("{} has no items", ToText());
    float length = 0;
    for (const Ref<ScriptAnimationItem>& item : Items) length = std::max(length, item->GetLargestTime());
    OwnUntilDisabled(Streams::EveryFrame().Subscribe([this, length] { Advance(length); }));
}

void ScriptAnimationGroup::Advance(float length) {
    _t += Time::Delta();
    // The overshoot is kept: 3.2 in a round of 3 goes on at 0.2. A length of 0 is left out, as
    // fmod by 0 gives NaN.
    if (length > 0 && _t > length) _t = std::fmod(_t, length);
    for (const Ref<ScriptAnimationItem>& item : Items) item->OnChanged(_t);
}

}  // namespace quoits

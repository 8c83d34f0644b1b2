/*
 * Steps a sprite renderer through numbered frame lists. An interval stream drives `StartIdle`,
 * `PlayOnce` and `PlayReverseOnce`, and a routine drives `PlayOnceThenIdle`. All four keep their
 * subscription in `_anim`, so `Stop` ends whichever is running. They draw through `Show`, which
 * looks the list up again for each frame.
 */
#include "animation/frame_animation.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/streams.h"

namespace quoits {
namespace {

const RxFrameData& FrameList(const std::vector<RxFrameData>& data, int index) {
    const RxFrameData& list = At(data, index);
    // Refused here, before `Show` would take a remainder by zero.
    if (list.Sprites.empty()) throw ArgumentError("frame list {} has no sprites", index);
    return list;
}

}  // namespace

QUOITS_TYPE(RxFrameData, void, Next, Times, Interval, Sprites);
QUOITS_TYPE(PlayAnimationScript, Component, TriggerName, After)
    .Operation<&PlayAnimationScript::Invoke>("Invoke")
    .Operation<&PlayAnimationScript::PlayAnimation>("PlayAnimation");
QUOITS_TYPE(RxFrameAnimationScript, PlayAnimationScript, Data, Renderer, StartZeroOnEnable)
    .Operation<&RxFrameAnimationScript::StartIdle>("StartIdle")
    .Operation<&RxFrameAnimationScript::PlayOnce>("PlayOnce")
    .Operation<&RxFrameAnimationScript::PlayReverseOnce>("PlayReverseOnce")
    .Operation<&RxFrameAnimationScript::Stop>("Stop")
    .Operation<&RxFrameAnimationScript::StartIdle1>("StartIdle1")
    .Operation<&RxFrameAnimationScript::PlayOnce1>("PlayOnce1");

void RxFrameAnimationScript::OnEnable() {
    if (StartZeroOnEnable >= 0) StartIdle(StartZeroOnEnable);
}

void RxFrameAnimationScript::StartIdle(int index) {
    Stop();
    const auto show = [this, index](std::int64_t tick) { Show(index, tick); };
    // The interval is read once, at the start. A bad index raises its error here, when the earlier
    // play has already been stopped.
    _anim = OwnUntilDisabled(Streams::Interval(FrameList(Data, index).Interval).Subscribe(show));
}

void RxFrameAnimationScript::PlayOnce(int index) {
    PlayThrough(index, Direction::Forwards);
}

void RxFrameAnimationScript::PlayReverseOnce(int index) {
    PlayThrough(index, Direction::Backwards);
}

void RxFrameAnimationScript::PlayOnceThenIdle(int start, int idle, int times) {
    Stop();
    _anim = OwnUntilDisabled(StartRoutine(playOnceEnumerator(start, idle, times)));
}

Routine RxFrameAnimationScript::playOnceEnumerator(int start, int idle, int times) {
    // With `times` 2 and `Times` 3, frames 0, 1, 2, 0, 1, 2 come before the idle list; a `times`
    // of 0 goes straight to it.
    for (int pass = 0; pass < times; ++pass) {
        for (int frame = 0; frame < At(Data, start).Times; ++frame) {
            Show(start, frame);
            co_await Seconds{At(Data, start).Interval};
        }
    }
    // This loop has no end of its own and runs until its subscription is disposed.
    for (std::int64_t frame = 0;; ++frame) {
        Show(idle, frame);
        co_await Seconds{At(Data, idle).Interval};
    }
}

void RxFrameAnimationScript::PlayThrough(int index, Direction direction) {
    Stop();
    Log::Info("play once");
    const RxFrameData& list = FrameList(Data, index);
    const int last = SizeOf(list.Sprites) - 1;
    _anim = Own(Streams::Interval(list.Interval).Subscribe([this, index, direction, last](std::int64_t tick) {
        // Ticks count from 0, so four sprites make `last` 3: forwards shows 0 to 3, backwards 3 to
        // 0. The final tick ends the stream and still draws its frame.
        if (tick == last) Stop();
        Show(index, direction == Direction::Forwards ? tick : last - tick);
    }));
}

void RxFrameAnimationScript::Show(int index, std::int64_t frame) {
    const std::vector<Sprite>& sprites = FrameList(Data, index).Sprites;
    // With five sprites, frame 7 shows sprite 2.
    Renderer->sprite = At(sprites, frame % SizeOf(sprites));
}

}  // namespace quoits

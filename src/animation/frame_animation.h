#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quoits {

class SpriteRenderer;

/// A list of frames.
struct RxFrameData {
    int Next = 0;
    /// How many frames one pass of `PlayOnceThenIdle` shows.
    int Times = 1;
    /// Seconds of game time between frames.
    float Interval = 0;
    std::vector<Sprite> Sprites;
};

class PlayAnimationScript : public Component {
public:
    std::string TriggerName;
    float After = 0;

    /// Calls `PlayAnimation` after `After` seconds.
    void Invoke() { InvokeAfter("PlayAnimation", After); }
    void PlayAnimation() {}
};

/// Flips a sprite renderer through lists of frames. Each play ends the one before it; an index outside `Data`
/// and a list without sprites raise an error.
class RxFrameAnimationScript : public PlayAnimationScript {
public:
    std::vector<RxFrameData> Data;
    Ref<SpriteRenderer> Renderer;
    /// Unless negative, the list that idles whenever the object is switched on.
    int StartZeroOnEnable = -1;

    /// Repeats the list until the object is switched off. The first frame shows after one interval.
    void StartIdle(int index);
    /// These two go on while the object is off, and leave their last frame showing.
    void PlayOnce(int index);
    void PlayReverseOnce(int index);
    /// Starts at once, and ends when the object is switched off.
    void PlayOnceThenIdle(int start, int idle, int times = 1);
    Routine playOnceEnumerator(int start, int idle, int times);
    void Stop() { _anim.Dispose(); }

    void StartIdle1() { StartIdle(1); }
    void PlayOnce1() { PlayOnce(1); }

protected:
    void OnEnable() override;

private:
    enum class Direction { Forwards, Backwards };

    void PlayThrough(int index, Direction direction);
    /// `frame` goes round the list.
    void Show(int index, std::int64_t frame);

    Subscription _anim;
};

}  // namespace quoits

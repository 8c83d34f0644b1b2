#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/rx/routine.h"
#include "engine/scene/transform.h"

namespace quoits {

class Image;

/// One digit that rolls like the reel of a slot machine. Its rectangle should clip its two images.
class SlotMachineCharacter final : public Component {
public:
    Ref<quoits::RectTransform> RectTransform;
    /// The digit that is shown, and the one that rolls in.
    Ref<Image> Img;
    Ref<Image> NextImg;
    /// The digits from 0 to 9.
    std::vector<Sprite> Sprites;
    int Value = 0;
    /// How far a digit travels; see `Setup`.
    float size = 0;
    /// The seconds that `Test` takes.
    float test = 0.5F;
    /// Where the two images were placed last.
    Vec2 pos;
    Vec2 pos2;
    /// Whether `SetupPos` rolls upwards. The tweens always do.
    bool Reverse = false;

    /// Takes `size` from the rectangle.
    void Setup();
    void SetText(int value);
    /// Shows the roll from `value` to the next digit at `t`, from 0 to 1.
    void SetupForTween(int value, float t);
    void SetupPos(float t);

    /// Rolls on to `toValue` in `timeTween` seconds: a full turn, if it shows that already.
    void TweenText(int toValue, float timeTween);
    /// Rolls on by `add` digits, each of which takes `timeTween` seconds.
    void TweenTextAdd(int add, float timeTween);

    // Editing aids.
    void Test(int value);
    void TestAdd(int value);

private:
    void ShowDigit(int value) const;
    /// `travel` is the way of one digit, upwards.
    void Place(float travel, float t);
    void StartRoll(int add, float seconds);
    Routine Roll(int add, float seconds);

    Subscription _roll;
};

/// A number of rolling digits that counts up one unit at a time.
class SlotMachineText final : public Component {
public:
    int Value = 0;
    /// The units first.
    std::vector<Ref<SlotMachineCharacter>> Characters;
    /// Seconds for each unit.
    float TimeTween = 0.05F;
    /// What `test` adds.
    int number = 0;

    /// The digits of `value`, the units first.
    static std::vector<int> GetArray(int value);

    /// Shows `value` at once, and ends any count.
    void SetText(int value);
    /// Counts `add` further, after what is still to be counted.
    void TweenTextAdd(int add);
    /// Editing aid.
    void test() { TweenTextAdd(number); }

private:
    void OnFirstFrame() override;

    /// Sets up the characters that the next unit turns, and tells how many they are.
    int StartStep() const;
    Routine Count();

    /// The units still to count.
    int _add = 0;
    /// Alive while it counts.
    Subscription _disposable;
};

}  // namespace quoits

/*
 * Rolls digits by sliding a pair of images per character, frame by frame. A character can roll
 * alone through Roll, which keeps its own time, or be placed by SlotMachineText::Count, which
 * moves together the characters that a unit turns. Both routines finish in SetText, which puts the
 * digits at rest and disposes the routine's handle.
 */
#include "gameplay/slot_machine_text.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/widgets/image.h"
#include "foundation/numbers.h"

namespace quoits {

QUOITS_TYPE(SlotMachineCharacter, Component, RectTransform, Img, NextImg, Sprites, Value, size, test, pos,
            pos2, Reverse)
    .Operation<&SlotMachineCharacter::Test>("Test")
    .Operation<&SlotMachineCharacter::TestAdd>("TestAdd");
QUOITS_TYPE(SlotMachineText, Component, Value, Characters, TimeTween, number)
    .Operation<&SlotMachineText::test>("test");

namespace {

constexpr int kDigits = 10;

/// Gives the image's new position.
Vec2 MoveToHeight(const Image& image, float y) {
    auto& rect = image.RequireComponent<RectTransform>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    return rect.AnchoredPosition();
}

}  // namespace

void SlotMachineCharacter::Setup() {
    size = RectTransform->Size().y;
}

void SlotMachineCharacter::SetText(int value) {
    _roll.Dispose();
    ShowDigit(value);
    Value = value;
    // Place keeps each image's x, so the reset here is what clears a sideways offset.
    for (const Ref<Image>& image : {Img, NextImg})
        image->RequireComponent<quoits::RectTransform>().SetAnchoredPosition({});
    Place(RectTransform->Size().y, 0);
}

void SlotMachineCharacter::SetupForTween(int value, float t) {
    ShowDigit(value);
    SetupPos(t);
}

void SlotMachineCharacter::SetupPos(float t) {
    Place(Reverse ? size : -size, t);
}

void SlotMachineCharacter::ShowDigit(int value) const {
    Img->sprite = At(Sprites, value % kDigits);
    NextImg->sprite = At(Sprites, (value + 1) % kDigits);
}

// NextImg trails Img by one travel: with a travel of 40 and t at 0.25, Img is at 10 and NextImg at
// -30; at t = 1 NextImg has reached 0.
void SlotMachineCharacter::Place(float travel, float t) {
    pos = MoveToHeight(*Img, Lerp(0.0F, travel, t));
    pos2 = MoveToHeight(*NextImg, pos.y - travel);
}

void SlotMachineCharacter::TweenText(int toValue, float timeTween) {
    // From 7 to 2 this gives -5 + 10 = 5 steps, passing 0. SetText may leave Value above 9: from
    // 12 to 2 the sum is 0, which becomes a full turn below.
    const int steps = toValue - Value + (Value < toValue ? 0 : kDigits);
    StartRoll(steps == 0 ? kDigits : steps, timeTween);
}

void SlotMachineCharacter::TweenTextAdd(int add, float timeTween) {
    StartRoll(add, timeTween * static_cast<float>(add));
}

void SlotMachineCharacter::Test(int value) {
    TweenText((value + Value) % kDigits, test);
}

void SlotMachineCharacter::TestAdd(int /*value*/) {
    TweenTextAdd(30, 0.05F);
}

void SlotMachineCharacter::StartRoll(int add, float seconds) {
    // Value changes only once a roll ends, so a roll that replaces an unfinished one starts from
    // the digit that one set out from.
    _roll.Dispose();
    _roll = Own(StartRoutine(Roll(add, seconds)));
}

Routine SlotMachineCharacter::Roll(int add, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        const float rolled = elapsed / seconds * static_cast<float>(add);
        ShowDigit(Value + FloorToInt(rolled));
        Place(RectTransform->Size().y, rolled - std::floor(rolled));
        co_await NextFrame{};
    }
    SetText((Value + add) % kDigits);
}

std::vector<int> SlotMachineText::GetArray(int value) {
    std::vector<int> digits{value % kDigits};
    for (value /= kDigits; value != 0; value /= kDigits) digits.push_back(value % kDigits);
    return digits;
}

void SlotMachineText::OnFirstFrame() {
    for (const Ref<SlotMachineCharacter>& character : Characters) character->Setup();
}

void SlotMachineText::SetText(int value) {
    _disposable.Dispose();
    _add = 0;
    Value = value;
    std::vector<int> digits = GetArray(value);
    // With three characters, 42 shows as 042 and 1234 as 234.
    digits.resize(Characters.size());
    for (int place = 0; place < SizeOf(Characters); ++place) Characters[place]->SetText(digits[place]);
}

void SlotMachineText::TweenTextAdd(int add) {
    _add += add;
    // A count under way rereads _add after each unit, so raising it is enough.
    if (_disposable.IsDisposed()) _disposable = OwnUntilDisabled(StartRoutine(Count()));
}

// A nine carries into the next place: 199 turns three characters, 198 just one.
int SlotMachineText::StartStep() const {
    int rolling = 0;
    while (rolling < SizeOf(Characters)) {
        const int digit = VarnExtensions::GetNumberAtPlace(Value, rolling);
        Characters[rolling++]->SetupForTween(digit, 0);
        if (digit != kDigits - 1) break;
    }
    return rolling;
}

Routine SlotMachineText::Count() {
    float elapsed = 0;
    while (_add > 0) {
        const int rolling = StartStep();
        const auto place = [&](float t) {
            for (int i = 0; i < rolling; ++i) At(Characters, i)->SetupPos(t);
        };
        for (; elapsed < TimeTween; elapsed += Time::Delta()) {
            place(elapsed / TimeTween);
            co_await NextFrame{};
        }
        // A digit that the next unit does not turn would otherwise stay short of its place.
        place(1);
        // The overshoot carries over, so slow frames don't slow the count. With TimeTween at 0.05,
        // a first frame of 0.12 seconds completes two units and starts the third at 0.02.
        elapsed -= TimeTween;
        --_add;
        ++Value;
    }
    SetText(Value);
}

}  // namespace quoits

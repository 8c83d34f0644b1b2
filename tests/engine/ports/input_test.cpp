/*
 * Feeds queued pointer, key and wheel events to the input and checks what each polled frame
 * reports. Events wait in a queue, and Poll moves on to the next frame, so a press and a release
 * queued together are still seen in separate frames.
 */
#include "engine/ports/input.h"

#include <gtest/gtest.h>

namespace quoits {
namespace {

TEST(Input, TapsQuickerThanAFrameEachGetTheirFramesAndTheirPlace) {
    Input input;
    const std::array places{Vec2(1, 2), Vec2(30, 40)};
    for (const Vec2& place : places) {
        input.QueuePress(place);
        input.QueueRelease(place + 1.0F);
    }
    input.QueueMove({99, 99});

    // Four polls for two taps: press at (1, 2), its release, press at (30, 40), its release. The
    // position belongs to the event of that frame; the move queued last shows in the fifth.
    for (const Vec2& place : places) {
        input.Poll();
        EXPECT_TRUE(input.WasPressed() && input.IsHeld() && !input.WasReleased());
        EXPECT_EQ(input.PointerPosition(), place);
        input.Poll();
        EXPECT_TRUE(!input.WasPressed() && !input.IsHeld() && input.WasReleased());
        EXPECT_EQ(input.PointerPosition(), place + 1.0F);
    }
    input.Poll();
    EXPECT_FALSE(input.WasReleased());
    EXPECT_EQ(input.PointerPosition(), Vec2(99, 99));
}

TEST(Input, ButtonsAreApartAndAReleaseWithoutAPressIsNothing) {
    Input input;
    // This release has no press before it, so it is dropped without using up a frame: the first
    // Poll already reports the secondary press.
    input.QueueRelease({});
    input.QueuePress({}, PointerButton::Secondary);
    input.Poll();
    EXPECT_FALSE(input.WasReleased() || input.WasPressed());
    EXPECT_TRUE(input.WasPressed(PointerButton::Secondary));
    input.Poll();
    EXPECT_TRUE(input.IsHeld(PointerButton::Secondary) && !input.WasPressed(PointerButton::Secondary));
}

TEST(Input, KeysAndTheWheelLastOneFrame) {
    Input input;
    // The key is queued in lower case and found in upper case.
    input.QueueKey("a");
    input.QueueWheel({0, 1});
    input.QueueWheel({0, 2});
    input.Poll();
    EXPECT_TRUE(input.WasKeyPressed("A") && !input.WasKeyPressed("S"));
    // Wheel steps queued for the same frame add up, 1 + 2, and the next Poll clears them.
    EXPECT_EQ(input.Wheel(), Vec2(0, 3));
    input.Poll();
    EXPECT_FALSE(input.WasKeyPressed("A"));
    EXPECT_EQ(input.Wheel(), Vec2(0, 0));
}

}  // namespace
}  // namespace quoits

/*
 * Plays sprite lists at 0.1 s per sprite and reads them back as a string of digits, one sample per
 * interval. The fixture's object starts idling in list 1 as soon as it is placed; list 0 serves
 * the plays that come to an end, and list 2 is empty.
 */
#include "animation/frame_animation.h"

#include "animation/boolean_action_scripts.h"
#include "engine/render/sprite_renderer.h"
#include "game_support/animation_test.h"

namespace quoits {
namespace {

class FrameAnimationTest : public AnimationTest {
protected:
    FrameAnimationTest() {
        Place(R"("SpriteRenderer": {},
            "RxFrameAnimationScript": {"Renderer": ".", "StartZeroOnEnable": 1, "Data": [
                {"Interval": 0.1, "Times": 2, "Sprites": ["art/rings/01.svg", "art/rings/02.svg", "art/rings/03.svg"]},
                {"Interval": 0.1, "Sprites": ["art/rings/07.svg", "art/rings/08.svg"]},
                {}]},
            "ActiveTriggerBooleanActionScript": {"AnimData": "."},
            "ChangeSpriteBooleanActionScript": {"IgnoreThis": true, "Others": [".:ActiveTriggerBooleanActionScript"]})");
    }

    static RxFrameAnimationScript& Player() { return Get<RxFrameAnimationScript>("It"); }

    /// The last digit of the sprite's name after each of the next intervals.
    std::string Watch(int intervals) {
        std::string seen;
        while (SizeOf(seen) < intervals) {
            Wait(0.1);
            seen += Get<SpriteRenderer>("It").sprite->Name().back();
        }
        return seen;
    }
};

TEST_F(FrameAnimationTest, IdlesWhileItsObjectIsOn) {
    EXPECT_EQ(Watch(4), "7878");
    Object("It").SetActive(false);
    // Switched off, the idle loop stops on the sprite it had reached.
    EXPECT_EQ(Watch(2), "88");
}

TEST_F(FrameAnimationTest, ASwitchPlaysTheFirstListOnceInEitherDirection) {
    auto& script = Get<ChangeSpriteBooleanActionScript>("It");
    script.StartAction(true);
    EXPECT_EQ(Watch(5), "12333");
    EXPECT_EQ(std::ranges::count(LogLines(), "play once"), 1);
    script.StartAction(false);
    // Unlike the idle loop, a single play goes on while its object is off: the list still runs
    // back to 1 and stays there.
    Object("It").SetActive(false);
    EXPECT_EQ(Watch(5), "32111");
}

TEST_F(FrameAnimationTest, PlaysItsPassesAndThenIdles) {
    Player().PlayOnceThenIdle(0, 1, 2);
    EXPECT_EQ(Watch(6), "212787");
    Player().Stop();
    EXPECT_EQ(Watch(2), "77");
}

TEST_F(FrameAnimationTest, AMissingOrEmptyListIsAnError) {
    // Index 3 lies past the three lists, while list 2 exists but has no sprites, hence the two
    // kinds of error.
    EXPECT_THROW(Player().PlayOnce(3), IndexError);
    EXPECT_THROW(Player().StartIdle(2), ArgumentError);
}

}  // namespace
}  // namespace quoits

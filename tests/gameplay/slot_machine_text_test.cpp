/*
 * Drives a counter of three rolling digits, built from a template and a scene held as text, and
 * checks the number it holds along with the pictures and offsets of its digits. The fixture loads
 * the scene, then the tests set or add to the number, let time pass and look again. A roll takes
 * time, so a check holds for the moment that the waits before it have reached.
 */
#include "gameplay/slot_machine_text.h"

#include "engine/base/error.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

class SlotMachineTest : public EngineTest {
protected:
    SlotMachineTest() {
        AddAsset("templates/digit.json", R"({
            "name": "Digit", "rect": {"size": [30, 40]},
            "components": {"SlotMachineCharacter": {"RectTransform": ".", "Img": "Now", "NextImg": "Next", "Sprites": [
                "art/rings/10.svg", "art/rings/01.svg", "art/rings/02.svg", "art/rings/03.svg", "art/rings/04.svg",
                "art/rings/05.svg", "art/rings/06.svg", "art/rings/07.svg", "art/rings/08.svg", "art/rings/09.svg"]}},
            "children": [{"name": "Now", "rect": {}, "components": {"Image": {}}},
                         {"name": "Next", "rect": {}, "components": {"Image": {}}}]})");
        LoadScene(R"([{
            "name": "Counter", "rect": {},
            "components": {"SlotMachineText": {"Characters": ["0", "1", "2"], "TimeTween": 0.2}},
            "children": [{"name": "0", "template": "templates/digit"}, {"name": "1", "template": "templates/digit"},
                         {"name": "2", "template": "templates/digit"}]}])");
        Frames();
    }

    static SlotMachineText& Counter() { return Get<SlotMachineText>("Counter"); }
    static SlotMachineCharacter& Digit(int place) { return *At(Counter().Characters, place); }
};

TEST_F(SlotMachineTest, CarryRollsEveryNineAndLaterUnitsJoinTheCount) {
    Counter().SetText(199);
    Counter().TweenTextAdd(1);
    Frames(5);
    // Going from 199 to 200 changes all three digits, so all must be under way; -20 is half of the
    // 40 high digit.
    for (const int place : {0, 1, 2}) EXPECT_NEAR(Digit(place).pos.y, -20, 4.1) << place;

    Counter().TweenTextAdd(2);
    Frames(10);
    EXPECT_EQ(Counter().Value, 200);
    EXPECT_EQ(Digit(2).pos2.y, 0);
    Wait(1);
    EXPECT_EQ(Counter().Value, 202);
    EXPECT_EQ(Digit(2).Img->sprite, Digit(2).Sprites[2]);
    EXPECT_EQ(Digit(1).Img->sprite, Digit(1).Sprites[0]);
}

TEST_F(SlotMachineTest, CountsAgainAfterBeingHiddenAndStopsWhenSet) {
    Counter().TweenTextAdd(1);
    Counter().SetActive(false);
    Counter().SetActive(true);
    Counter().TweenTextAdd(1);
    Wait(1);
    EXPECT_EQ(Counter().Value, 2);

    Counter().TweenTextAdd(5);
    // Setting the number drops the units still to be counted: it stays 40 and does not run on to
    // 45.
    Counter().SetText(40);
    Wait(1);
    EXPECT_EQ(Counter().Value, 40);
}

TEST_F(SlotMachineTest, RollFromNineToNineIsAFullTurnThroughZero) {
    SlotMachineCharacter& digit = Digit(0);
    digit.SetText(9);
    // Nine to nine takes ten steps in one second. After 0.56 s five are done, 9 + 5 = 14, so the
    // digit shows 4.
    digit.TweenText(9, 1);
    EXPECT_EQ(digit.NextImg->sprite, digit.Sprites[0]);
    Wait(0.56);
    EXPECT_EQ(digit.Img->sprite, digit.Sprites[4]);
    Wait(0.6);
    EXPECT_EQ(digit.Value, 9);
    EXPECT_EQ(digit.pos.y, 0);
}

}  // namespace
}  // namespace quoits

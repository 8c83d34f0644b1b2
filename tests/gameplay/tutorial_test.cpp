/*
 * Checks the tutorial's steps by what they leave in the scene, in the stored settings and in the
 * event log. The fixture adds a small tutorial to the game's shell: four dark panels around a
 * hole, a hand moved by sequences, and a label. Steps are started by number, and what one has
 * changed carries over to the next call in the same test, so the order of the calls matters.
 */
#include "gameplay/tutorial.h"

#include "engine/ports/stored_settings.h"
#include "engine/widgets/label.h"
#include "game_support/service_support.h"
#include "game_support/shell_test.h"
#include "support/near.h"

namespace quoits {
namespace {

using testing::Contains;

class TutorialTest : public ShellTest {
protected:
    TutorialTest() {
        LoadScene(R"([{"name": "Tutorial", "components": {"TutorialController":
            {"hollowScreenByPosition": "Dark", "hand": "Hand", "statusText": "Instruction"}},
          "children": [
            {"name": "Dark", "active": false, "components": {"HollowScreenByPosition": {"Outer": 0.1, "SpriteSize": 40,
                "Top": "Above", "Bottom": "Below", "Left": "Before", "Right": "After"}},
             "children": [{"name": "Above"}, {"name": "Below", "transform": {"scale": [1, 30]}},
                          {"name": "Before"}, {"name": "After"}]},
            {"name": "Hand", "active": false, "components": {"RxSequenceAnimator": {
                "BuiltInPoint": [[-2, -4, 0], [0, -4, 0], [2, -4, 0]],
                "Sequences": [{"Action": "MoveToCustomPoint", "DelayAfter": 0.2},
                              {"Action": "MoveToCustomPoint", "TargetIndex": 1, "Time": 0.5}],
                "Sequences1": [{"Action": "SetPosition", "Position": [3, 3, 0]}]}}},
            {"name": "Instruction", "active": false, "components": {"Label": {}}}]}])");
    }

    static void Step(int tut) { Get<TutorialController>("Tutorial").StartTut(tut); }
    static Vec3 PlaceOf(std::string_view name) { return Get<Transform>(name).Position(); }
};

TEST_F(TutorialTest, AStepOpensAHoleAndLeadsTheHandToIt) {
    Step(1);
    // The panels stand around the centre (0.5, -1): 0.4 above and below it, 0.9 to either side.
    EXPECT_THAT(PlaceOf("Below"), IsAt(0.5, -1.4));
    EXPECT_THAT(PlaceOf("Above"), IsAt(0.5, -0.6));
    EXPECT_THAT(PlaceOf("Before"), IsAt(-0.4, -1));
    EXPECT_THAT(PlaceOf("After"), IsAt(1.4, -1));
    EXPECT_THAT(Get<Transform>("Above").localScale, IsAt(5, 30, 1));
    // At 0.1 s the hand is still within the 0.2 s delay of its first action. The move after it
    // lasts 0.5 s, so by 1.2 s the hand has arrived.
    Wait(0.1);
    EXPECT_THAT(PlaceOf("Hand"), IsAt(0, -4));
    Wait(1.1);
    EXPECT_THAT(PlaceOf("Hand"), IsAt(0, -1));
    EXPECT_NEAR(Get<Label>("Instruction").color->a, 0.76, 0.02);

    Step(2);
    Frames(2);
    EXPECT_THAT(PlaceOf("Hand"), IsAt(3, 3));
    EXPECT_THAT(PlaceOf("After"), IsAt(0, 0));
    EXPECT_EQ(Get<Label>("Instruction").text, "CLICK TO THE BLOCKS TO ROTATE THEM");
    Step(3);
    // Starting step 3 leaves 2 in the settings, the number of the step before it.
    EXPECT_EQ(StoredSettings::GetInt("Tutorial"), 2);
}

TEST_F(TutorialTest, TheInterfaceIsDeafUntilTheEndWhichIsToldOnce) {
    Step(0);
    Tap("Open settings");
    Wait(1);
    EXPECT_FALSE(Shell().IsAnyPopupOrDialogShow());

    Step(4);
    // After the end, asking for step 0 again must bring nothing back and must not block the
    // buttons.
    Step(0);
    EXPECT_FALSE(IsOn("Dark") || IsOn("Hand") || IsOn("Instruction"));
    Tap("Open settings");
    Wait(1);
    EXPECT_TRUE(Shell().IsAnyPopupOrDialogShow());

    // A second controller reaches the end too, yet the log holds each event once for both
    // together.
    Instantiate(Object("Tutorial")).RequireComponent<TutorialController>().StartTut(4);
    EXPECT_THAT(EventsOn(TheDisk()), Contains("analytics finish_tut").Times(1));
    EXPECT_THAT(EventsOn(TheDisk()), Contains(R"(attribution finish_tut {"time":""})").Times(1));
}

}  // namespace
}  // namespace quoits

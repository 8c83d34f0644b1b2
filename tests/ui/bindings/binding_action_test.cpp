/*
 * Checks the components that turn an index, a flag, a fraction or a text into something visible,
 * such as a sprite, a colour, a label or an object switched on or off. A test writes the actions
 * as JSON onto the object "It" and sends a value to the whole family of actions at once. It then
 * reads the widgets, which several actions may share. An action can pass its value on to others,
 * so chains, reversal and loops are tested too. Many cases follow one another on the same object,
 * so what an earlier value left behind is part of the test.
 */
#include "animation/rx_animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "game_support/kernel_test.h"
#include "ui/bindings/index_actions.h"
#include "ui/bindings/progress_actions.h"
#include "ui/bindings/string_text_change.h"
#include "ui/bindings/toggle_actions.h"
#include "ui/outputs.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class BindingActionTest : public KernelTest {
protected:
    /// Places an interface object called "It".
    void Place(std::string_view components, std::string_view children = "") {
        // Doubled braces are literal JSON for fmt::format; the single pairs take the components
        // and the children.
        LoadScene(fmt::format(R"([{{"name": "It", "rect": {{}}, "components": {{ {} }}, "children": [{}]}}])",
                              components, children));
    }

    template <class T>
    static T& It() {
        return Get<T>("It");
    }

    /// These two drive every action of that family on "It".
    static void SendIndex(int index) {
        VarnExtensions::OnChangedAll(Object("It").GetComponents<BaseIndexBindingAction>(), index);
    }
    static void SendFlag(bool isOn) {
        VarnExtensions::OnChangedAll(Object("It").GetComponents<BaseToggleBindingAction>(), isOn);
    }

    /// The sprites of the children that are switched on.
    static std::vector<std::string> ChildSprites() {
        std::vector<std::string> names;
        for (const auto& image : Object("It").GetComponentsInChildren<Image>()) {
            // Reads the sprite without a check, so each image that is switched on must have been
            // given one by then.
            names.push_back(image->sprite->Name());
        }
        return names;
    }

    static constexpr std::string_view kThreeImages = R"(
        {"name": "A", "rect": {}, "components": {"Image": {}}},
        {"name": "B", "rect": {}, "components": {"Image": {}}},
        {"name": "C", "rect": {}, "components": {"Image": {}}})";
};

TEST_F(BindingActionTest, AnIndexIsPassedOnAndEvenTheFirstIsShownAgain) {
    Place(R"("BaseIndexBindingAction": {"ReloadOnEnable": true, "others": ["Text"]})",
          R"({"name": "Text", "components": {"Label": {}, "IndexBindingTextChange": {}}})");
    SendIndex(7);
    // The label is spoiled by hand, so that only a fresh sending of the 7 on enabling can put it
    // right.
    Get<Label>("Text").text = "stale";
    Object("It").SetActive(false);
    Object("It").SetActive(true);
    EXPECT_EQ(Get<Label>("Text").text, "7");

    IndexActions& others = It<BaseIndexBindingAction>().others;
    // With the null in front, the text changes to 8 only if the chain goes on after reporting the
    // error.
    others.insert(others.begin(), nullptr);
    SendIndex(8);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Others null on")));
    EXPECT_EQ(Get<Label>("Text").text, "8");
}

TEST_F(BindingActionTest, AToggleReversesBeforeItChainsAndAnimates) {
    Place(R"("Button": {}, "ToggleBindingSetInteracable":
                 {"reverse": true, "others": ["Opposite"], "animatorWhenOn": ["Pop"]})",
          R"({"name": "Opposite", "components": {"ToggleBindingSetActive": {"reverse": true}}},
             {"name": "Pop", "rect": {}, "components": {"RxAnimator": {"scaleIn": true}}})");
    // Sending true reverses to false: the button is disabled, "Pop" stays still, and "Opposite"
    // receives false and reverses it again, so it is on. Sending true first matters for "Pop",
    // which would otherwise still be animating from the other case.
    for (const bool sent : {true, false}) {
        SendFlag(sent);
        EXPECT_EQ(It<Button>().interactable, !sent);
        EXPECT_EQ(Object("Opposite").IsActive(), sent);
        EXPECT_EQ(Get<RxAnimator>("Pop").IsAnimating(), !sent);
    }
}

TEST_F(BindingActionTest, AChainThatLeadsBackRaisesAnError) {
    // The "." in `others` names the object itself, so the index action is its own successor.
    Place(
        R"("ToggleBindingTrigger": {}, "ToggleBindingSetActive": {}, "BaseIndexBindingAction": {"others": ["."]})");
    EXPECT_THAT(ErrorOf([] { SendIndex(1); }), HasSubstr("lead back"));

    // The trigger takes up the other toggle action on its object, which is why a false sent to the
    // trigger alone switches the object off.
    It<ToggleBindingTrigger>().LoadOfThis();
    It<ToggleBindingTrigger>().OnChanged(false);
    EXPECT_FALSE(Object("It").IsActive());
    // Now each of the two actions leads to the other, which closes the loop.
    It<ToggleBindingSetActive>().LoadOfThis();
    EXPECT_THAT(ErrorOf([] { SendFlag(true); }), HasSubstr("lead back"));
}

TEST_F(BindingActionTest, ANumberIsFormattedWithinItsRangeOnEveryLabel) {
    Place(R"("Label": {}, "StyledLabel": {}, "IndexBindingTextChange": {"displayFormat": "<b>No. {0}</b>",
        "toStringFormat": "D4", "numberAdd": 1, "from": 1, "to": 3, "whenOutOfRange": "<i>none</i>",
        "removeHtmlTag": true})");
    // The range is tested on the index as sent, with both ends included, and 1 is added only
    // afterwards: 3 is in range and shows as 0004, while 4 is out. The tags are gone from both the
    // format and the text for out of range.
    const std::pair<int, std::string> cases[] = {{0, "none"}, {1, "No. 0002"}, {3, "No. 0004"}, {4, "none"}};
    for (const auto& [index, text] : cases) {
        SendIndex(index);
        EXPECT_EQ(It<Label>().text, text);
        EXPECT_EQ(It<StyledLabel>().text, text);
    }

    It<StyledLabel>().text = "12 of 345, 6 left, 78";
    It<IndexBindingTextChange>().GetFormat();
    // Runs of two or more digits become places for the number, while the single 6 stays as it is.
    EXPECT_EQ(It<IndexBindingTextChange>().displayFormat, "{0} of {0}, 6 left, {0}");
}

TEST_F(BindingActionTest, EachTableTreatsAnIndexBeyondItInItsOwnWay) {
    Place(R"("Image": {}, "SpriteRenderer": {}, "Label": {},
        "IndexBindingColorChange": {"Colors": ["#FFFFFF", "#000000"], "TargetImages": ["."], "TargetTexts": ["."]},
        "IndexBindingSpriteChange": {"Sprites": ["art/rings/01.svg", "art/rings/02.svg"]},
        "IndexBindingPosition": {"RectCopies": [{}, {"Size": [30, 40]}]},
        "IndexBindingTextList": {"Texts": ["first", "second"]})");
    SendIndex(1);
    // Index 2 is past the end of each table. The colour stays as it was, the image is disabled and
    // the object is switched off. The exception must not undo these or keep them from happening.
    EXPECT_THROW(SendIndex(2), IndexError);
    EXPECT_EQ(It<Label>().color, kBlack);
    EXPECT_FALSE(It<Image>().IsEnabled());
    EXPECT_FALSE(Object("It").IsActive());

    SendIndex(1);
    // The image runs only if it is enabled and its object is active, so a valid index has to
    // reverse both of the changes above.
    EXPECT_TRUE(It<Image>().IsRunning());
    EXPECT_EQ(It<SpriteRenderer>().sprite->Name(), "02");
    EXPECT_EQ(It<RectTransform>().sizeDelta, Vec2(30, 40));
    EXPECT_EQ(It<Label>().text, "second");
}

TEST_F(BindingActionTest, ConditionsSwitchObjectsAndPickSprites) {
    Place(R"("Image": {},
        "IndexBindingSetActive": {"myEnumCondition": "Mod", "parameter": 4, "value": 1, "otherValues": [2],
                                  "reverse": true, "exceptInputs": [4], "toggles": ["A"]},
        "AdsStateBindingAction": {"key": {"index": 3}, "activeThis": false, "toggles": ["B"]},
        "IndexBindingSetActiveList": {"items": [{"target": "C", "activeValue": 3, "reverse": true}]},
        "IndexBindingConditionSprite": {"DefaultSprite": "art/rings/01.svg", "Conditions": [
            {"Value": 2, "Sprite": "art/rings/02.svg"}, {"Value": 4, "Sprite": "art/rings/03.svg"}]})",
          R"({"name": "A", "components": {"ToggleBindingSetActive": {}}},
             {"name": "B", "components": {"ToggleBindingSetActive": {}}}, {"name": "C"})");
    // Mod 4 compares the remainder with 1 or 2 and the result is reversed. 5 leaves 1, a match,
    // and so gives off; 3 leaves 3 and gives on. 4 leaves 0 and would give on, but as an excepted
    // input it gives off. A sprite applies to indices above its value, and the last such record
    // wins: 3 is above 2 and gets "02", 4 is not above 4 and keeps "02", and 5 gets "03".
    const std::tuple<int, bool, std::string> cases[] = {
        {0, true, "01"}, {2, false, "01"}, {3, true, "02"}, {4, false, "02"}, {5, false, "03"}};
    for (const auto& [index, isOn, sprite] : cases) {
        SCOPED_TRACE(index);
        SendIndex(index);
        EXPECT_EQ(Object("It").IsActive(), isOn);
        EXPECT_EQ(Object("A").IsActive(), isOn);
        // `activeThis` is false, so this action switches "B" and leaves the object itself to the
        // first action.
        EXPECT_EQ(Object("B").IsActive(), index == 3);
        EXPECT_EQ(Object("C").IsActive(), index != 3);
        EXPECT_EQ(It<Image>().sprite->Name(), sprite);
    }
}

TEST_F(BindingActionTest, ImagesSpellANumberFromItsLeadingDigits) {
    // The sprites are listed by digit: "10" stands for 0, "01" for 1 and "02" for 2.
    Place(R"("ImageNumberText": {"Imgs": ["A", "B", "C"],
        "Numbers": ["art/rings/10.svg", "art/rings/01.svg", "art/rings/02.svg"]})",
          kThreeImages);
    SendIndex(0);
    // Zero still has one digit to show, and the two images left over are switched off.
    EXPECT_THAT(ChildSprites(), ElementsAre("10"));
    SendIndex(120);
    It<ImageNumberText>().OnShow(false);
    EXPECT_THAT(ChildSprites(), ElementsAre("01", "02", "10"));
    // The image takes on the size of its sprite.
    EXPECT_EQ(Get<RectTransform>("A").sizeDelta, Get<Image>("A").sprite->Size());
    // Four digits meet three images, so the last digit, 5, is dropped.
    SendIndex(2015);
    EXPECT_THAT(ChildSprites(), ElementsAre("02", "10", "01"));
    // A minus sign has no sprite, so a negative number is refused.
    EXPECT_THROW(SendIndex(-1), ArgumentError);
}

TEST_F(BindingActionTest, StarsFillTierByTier) {
    Place(R"("StarStatusView": {"StarImages": ["A", "B", "C"], "Colors": ["#FFFFFF", "#000000"],
        "StarSprites": ["art/rings/10.svg", "art/rings/01.svg", "art/rings/02.svg"]})",
          kThreeImages);
    // With three images, index 4 is tier 4 / 3 = 1 at place 4 % 3 = 1. Images 0 and 1 take sprite
    // 1 + 1, which is "02", and the last one shows sprite 0 as the background.
    SendIndex(4);
    EXPECT_THAT(ChildSprites(), ElementsAre("02", "02", "10"));
    It<StarStatusView>().UseFirstAsBg = false;
    // Index 3 is tier 1 at place 0, so only the first image takes "02". Without a background the
    // others keep the sprite of the tier below, "01".
    SendIndex(3);
    EXPECT_THAT(ChildSprites(), ElementsAre("02", "01", "01"));
    It<StarStatusView>().UseSprite = false;
    // Colours follow the same rule as sprites: at tier 0 the first image takes colour 1 and the
    // others colour 0.
    SendIndex(0);
    EXPECT_EQ(Get<Image>("A").color, kBlack);
    EXPECT_EQ(Get<Image>("B").color, kWhite);
}

TEST_F(BindingActionTest, ALocatorShowsOneItemAndMakesEachOnce) {
    AddAsset("templates/page.json", R"({"name": "Page", "components": {"IndexScript": {"Index": 2}}})");
    // The container starts with the item for index 1, while index 2 exists only as a template
    // until it is asked for.
    Place(R"("LazyLocatorIndexBindingAction": {"_container": ".", "_templates": ["@templates/page"]})",
          R"({"name": "First", "components": {"IndexScript": {"Index": 1}}})");
    // 2 is made from its template, 1 is found in place, 9 matches nothing and hides both, and the
    // second 2 must find the item made before.
    for (const int index : {2, 1, 9, 2}) {
        SendIndex(index);
        std::vector<int> shown;
        for (const auto& item : Object("It").GetComponentsInChildren<IndexScript>())
            shown.push_back(item->Id());
        EXPECT_EQ(shown, index == 9 ? std::vector<int>() : std::vector{index});
    }
    // One item from the scene and one from the template; a third child would mean that the
    // template had been used twice.
    EXPECT_EQ(It<Transform>().ChildCount(), 2);
}

TEST_F(BindingActionTest, ToggleActionsWorkOnAnObjectThatHasNeverWoken) {
    AddAsset("materials/dim.json", R"({"tint": "#808080"})");
    // The object is loaded switched off, so its components have not woken when the first flag
    // arrives. The image is disabled as well, and an action has to enable it.
    LoadScene(R"([{"name": "Bell"}, {"name": "It", "active": false, "rect": {}, "components": {
        "Image": {"enabled": false}, "StyledLabel": {}, "Toggle": {},
        "ToggleBindingChangeToggle": {},
        "ToggleBindingColorChange": {"colorOff": "#000000"},
        "ToggleBindingMaterialChange": {"dataOff": "materials/dim.json"},
        "ToggleBindingPosition": {"rectCopyOn": {"AnchorPosition": [20, 0]}},
        "ToggleBindingSpriteChange": {"spriteOn": "art/rings/01.svg", "spriteOff": "art/rings/02.svg"},
        "ToggleBindingTextChange": {"onText": "On", "offText": "Off"},
        "ToggleBindingTrigger": {
            "actionWhenOn": [{"target": "Bell", "operation": "SetActive", "argument": "true"}],
            "actionWhenOff": [{"target": "Bell", "operation": "SetActive", "argument": "false"}]}}}])");
    // False comes first, so the pass with true must replace what the off state set, including the
    // material, which has no entry for on and ends up empty.
    for (const bool isOn : {false, true}) {
        SendFlag(isOn);
        const Image& image = It<Image>();
        EXPECT_TRUE(image.IsEnabled());
        EXPECT_EQ(image.color, isOn ? kWhite : kBlack);
        EXPECT_EQ(image.material->ToText(), isOn ? "" : "materials/dim.json");
        EXPECT_EQ(image.sprite->Name(), isOn ? "01" : "02");
        EXPECT_EQ(It<Toggle>().isOn.Value(), isOn);
        EXPECT_EQ(It<RectTransform>().AnchoredPosition().x, isOn ? 20 : 0);
        EXPECT_EQ(It<StyledLabel>().text, isOn ? "On" : "Off");
        EXPECT_EQ(Object("Bell").IsActive(), isOn);
    }
}

TEST_F(BindingActionTest, FractionsStretchABarAndBlinkTheFirstTarget) {
    Place(R"("Image": {}, "CanvasGroup": {}, "ProgressImageResizeBinding": {"Image": ".", "FullWidth": 200},
        "ProgressBlinkingBinding": {"MinAlpha": 0.2, "Interval": 1, "canvasGroup": ".", "image": "."})");
    // The width is the fraction of 200, held at 200 when the fraction passes 1. The alpha falls
    // from 1 to 0.2 by the middle of each interval and rises again, so 0.25 gives 1 - 0.8 * 0.5 =
    // 0.6 and 0.875 gives 1 - 0.8 * 0.25 = 0.8.
    const std::array<float, 3> cases[] = {
        {0, 0, 1}, {0.25F, 50, 0.6F}, {0.5F, 100, 0.2F}, {0.875F, 175, 0.8F}, {2, 200, 1}};
    for (const auto& [fraction, width, alpha] : cases) {
        VarnExtensions::OnChangedAll(Object("It").GetComponents<BaseProgressBindingAction>(), fraction);
        EXPECT_EQ(It<RectTransform>().sizeDelta, Vec2(width, 100));
        EXPECT_FLOAT_EQ(It<CanvasGroup>().alpha, alpha);
        // The canvas group is present and blinks, so the image keeps its own alpha.
        EXPECT_EQ(It<Image>().color->a, 1);
    }
    // The place within a blink is measured against the interval, so zero cannot be used and raises
    // an error.
    It<ProgressBlinkingBinding>().Interval = 0;
    EXPECT_THROW(It<ProgressBlinkingBinding>().OnChanged(1), ArgumentError);
}

TEST_F(BindingActionTest, TextsAreFormattedIntoTheStyledLabelFirst) {
    Place(R"("Label": {}, "StyledLabel": {},
        "BindingToStringTextChange": {"DisplayFormat": "<b>{0}</b> of {1}", "UpperCase": true, "RemoveHtmlTag": true})");
    auto& binding = It<BindingToStringTextChange>();
    binding.OnChanged("one", "two");
    // Upper case applies to the finished text, since the "of" from the format is changed too.
    EXPECT_EQ(It<StyledLabel>().text, "ONE OF TWO");
    // A plain label on the same object is left alone when a styled one is there.
    EXPECT_EQ(It<Label>().text, "");

    // Without a place for the value, the text itself is shown in capitals. Two calls follow so
    // that the log can show that the complaint is made once and not each time.
    binding.DisplayFormat = "no place";
    binding.OnChanged("a");
    binding.OnChanged("b");
    EXPECT_EQ(It<StyledLabel>().text, "B");
    EXPECT_THAT(LogLines(), Contains("DisplayFormat is not valid").Times(1));
}

}  // namespace
}  // namespace quoits

/*
 * Loads small scenes whose binding components pass a value from the player record, the kernel or a
 * view's field to the objects listed as their triggers, then changes that value and reads what a
 * label, lamp or image shows. Most tests go through Place, which puts the components on "Source",
 * while the types registered with QUOITS_TYPE can be named in the scene text or looked up by
 * field. The first test uses a plain engine fixture instead, because its scene has to be there
 * before the kernel starts.
 */
#include "ui/bindings/binding_source.h"

#include "core/kernel.h"
#include "data/player_data.h"
#include "data/player_data_controller.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_support/kernel_test.h"
#include "ui/bindings/player_data_change.h"
#include "ui/bindings/player_data_select_view.h"

namespace quoits {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives a reference, not a copy, so a Set made through it reaches the bindings that a scene has
// already attached.
ReactivePlayerData& Player() {
    return PlayerDataController::PlayerData();
}

// Offers one reactive field and one ordinary one, so that a source can be pointed at a name that
// exists but cannot be followed. The values 0.25 and 0.5 are exact in binary, which lets the tests
// compare floats with EXPECT_EQ.
struct BoundGauge : Component {
    FloatReactiveProperty level{0.25F};
    int plain = 0;
};
QUOITS_TYPE(BoundGauge, Component, level, plain);

struct BoundPlaneChooser : BasePlayerDataSelectView {
    ISerializableDictionary& Source() const override { return PlayerData().AdsUnlockPlane; }
    IntReactiveProperty& Current() const override { return PlayerData().CurrentPlane; }
};
QUOITS_TYPE(BoundPlaneChooser, BasePlayerDataSelectView);

// The using-declaration lets a test call OnChanged directly. Property gives an empty Ref, so there
// is nothing to follow and the value has to be passed in by hand.
struct BoundTally : BaseIndexBinding {
    using BaseIndexBinding::OnChanged;
    Ref<IntReactiveProperty> Property() override { return {}; }
};
QUOITS_TYPE(BoundTally, BaseIndexBinding);

class BindingSourceTest : public KernelTest {
protected:
    /// The object "Source" gets the components; the scene also has a "Text" and a "Lamp" to drive.
    void Place(std::string_view components) {
        // Doubled braces come out of fmt as single ones, and the lone pair is the slot for the
        // components. The argument is therefore a bare list of JSON members, without braces around
        // it.
        LoadScene(fmt::format(R"([
            {{"name": "Source", "components": {{ {} }}}},
            {{"name": "Text", "components": {{"Label": {{}}, "IndexBindingTextChange": {{}}}}}},
            {{"name": "Lamp", "components": {{"ToggleBindingSetActive": {{}}}}}}])",
                              components));
    }

    static const std::string& Text() { return Get<Label>("Text").text; }
    static bool IsLit() { return Object("Lamp").IsActive(); }
};

using EarlyBindingTest = EngineTest;

// The label keeps its "-" while no kernel runs, and takes the current count as soon as one starts.
TEST_F(EarlyBindingTest, ASourceWaitsForTheKernelAndEndsWithItsObject) {
    LoadScene(R"([
        {"name": "Source", "components": {"IndexBindingSource":
            {"bindingFrom": "GameKernel", "propertyName": "nUndo", "triggers": ["Text"]}}},
        {"name": "Text", "components": {"Label": {"text": "-"}, "IndexBindingTextChange": {}}}])");
    // Refers to the label's own string, so later checks read the text of that moment. It holds
    // because "Text" outlives the source.
    const std::string& text = Get<Label>("Text").text;
    EXPECT_EQ(text, "-");

    StartKernel(*this);
    EXPECT_EQ(text, "0");
    RxKernel::Instance->gameKernel->nUndo.Set(4);
    EXPECT_EQ(text, "4");

    // Only the source goes. The label stays alive, so a subscription left behind would show up as
    // "3" in the last check.
    Object("Source").DestroyImmediately();
    Frames();
    RxKernel::Instance->gameKernel->nUndo.Set(3);
    EXPECT_EQ(text, "4");
}

TEST_F(BindingSourceTest, LabelsAndTogglesFollowThePlayerRecord) {
    Place(
        R"("IndexBindingSource": {"bindingFrom": "PlayerData", "value": "CurrentLevel", "triggers": ["Text"],
                                    "toToggleTriggers": [{"value": 3, "triggers": ["Lamp"]}]})");
    // Coming back to 3 after 4 shows that the lamp is switched both ways, not just lit once.
    for (const int level : {3, 4, 3, 0}) {
        Player().CurrentLevel.Set(level);
        EXPECT_EQ(Text(), std::to_string(level));
        EXPECT_EQ(IsLit(), level == 3);
    }
}

TEST_F(BindingSourceTest, OnlyWhenEnableShowsTheValueOfTheLastEnabling) {
    // Has to be set before Place, since the source reads the value when it is enabled during
    // loading. The later 8 stays unseen until the object goes off and on again.
    Player().Gold.Set(7);
    Place(R"("IndexBindingSource":
        {"onlyWhenEnable": true, "bindingFrom": "PlayerData", "value": "Gold", "triggers": ["Text"]})");
    Player().Gold.Set(8);
    EXPECT_EQ(Text(), "7");
    Object("Source").SetActive(false);
    Object("Source").SetActive(true);
    EXPECT_EQ(Text(), "8");
}

TEST_F(BindingSourceTest, AFractionOfAViewDrivesProgressActions) {
    // A lone "." names the object itself, and ".:BoundGauge" a component on it, so source, view
    // and image all sit on "Source".
    Place(R"("BoundGauge": {}, "Image": {}, "ProgressImageFillBinding": {"image": "."},
             "ProgressBindingSource": {"view": ".:BoundGauge", "propertyName": "level", "Triggers": ["."]})");
    EXPECT_EQ(Get<Image>("Source").fillAmount, 0.25F);
    Get<BoundGauge>("Source").level.Set(0.5F);
    EXPECT_EQ(Get<Image>("Source").fillAmount, 0.5F);
    EXPECT_EQ(Get<BaseBindingSource>("Source").GetEnumName(), "Source_level");
}

TEST_F(BindingSourceTest, AnIntegerFlagIsReadOnceAndThenOnlyWritten) {
    IntReactiveProperty& flag = Player().IsVibrationEnable;
    // Neither 0 nor 1: the source takes 2 as off and writes that reading back, which leaves 0 in
    // the record.
    flag.Set(2);
    Place(R"("ToggleBindingSource":
        {"bindingFrom": "PlayerData", "value": "IsVibrationEnable", "triggers": ["Lamp"]})");
    EXPECT_EQ(flag.Value(), 0);
    EXPECT_FALSE(IsLit());

    // From here the source's own property leads: setting it writes 1 to the record, but the 0 put
    // into the record afterwards does not reach the lamp.
    Get<ToggleBindingSource>("Source").Property()->Set(true);
    EXPECT_EQ(flag.Value(), 1);
    flag.Set(0);
    EXPECT_TRUE(IsLit());
}

TEST_F(BindingSourceTest, AConditionFollowsItsInteger) {
    Place(R"("ToggleFromIndexBindingSource": {"bindingFrom": "PlayerData", "value": "CurrentSupport1",
                                              "triggers": ["Lamp"]})");
    auto& source = Get<ToggleFromIndexBindingSource>("Source");
    using enum MyEnumCondition;
    // The negative rows fix the rounding. Mod keeps the sign of the number, so -2 with 3 gives -2
    // and stays off, where a floored remainder would be 1. The division rounds down: -1 by 10
    // gives -1 and is on, where truncation would give 0, and -11 gives -2. When adding numbers,
    // don't repeat the one just before, across rows too, so that each Set is a real change.
    const struct {
        MyEnumCondition condition;
        int value, mod;
        std::vector<int> on, off;
    } cases[] = {
        {Greater, 2, 0, {3}, {2}},
        {LessOrEqual, 2, 0, {-5, 2}, {3}},
        {Mod, 1, 3, {1, 4, 7}, {3, -1, -2}},
        {DivideFloorToInt, 2, 10, {20, 29}, {19, 30}},
        {DivideFloorToInt, -1, 10, {-1, -10}, {0, -11}},
    };
    for (const auto& [condition, value, mod, on, off] : cases) {
        // The settings change on the live component and take effect at the next Set of the
        // integer, without loading the scene again.
        source.Conditon = condition;
        source.ConditionValue = value;
        source.Mod = mod;
        for (const auto& [numbers, expected] : {std::pair(on, true), std::pair(off, false)}) {
            for (const int number : numbers) {
                Player().CurrentSupport1.Set(number);
                EXPECT_EQ(IsLit(), expected) << EnumName(condition) << " " << number;
            }
        }
    }

    // The condition is still DivideFloorToInt from the last row, so a Mod of 0 would mean dividing
    // by zero, and Valid throws. Match is a condition that Valid does not accept at all.
    source.Mod = 0;
    EXPECT_THROW(source.Valid(1), ArgumentError);
    source.Conditon = Match;
    EXPECT_THROW(source.Valid(1), ArgumentOutOfRangeError);
}

TEST_F(BindingSourceTest, ACompositeIsOnWhileAllOfItsFirstListAre) {
    // The part after # tells apart components of one type on the same object. The composite names
    // its sources before they appear in the scene text, so references may point forward.
    Place(R"("ToggleCompositeBindingSource": {"triggers": ["Lamp"],
                 "List1": [".:ToggleBindingSource#hint", ".:ToggleFromIndexBindingSource#rich"],
                 "List2": [".:ToggleFromIndexBindingSource#never"]},
             "ToggleBindingSource#hint": {"bindingFrom": "GameKernel", "propertyName": "hintEnable"},
             "ToggleFromIndexBindingSource#rich":
                 {"bindingFrom": "PlayerData", "value": "Medal", "ConditionValue": 9},
             "ToggleFromIndexBindingSource#never":
                 {"bindingFrom": "PlayerData", "value": "Medal", "Conditon": "Less"})");
    RxKernel::Instance->gameKernel->hintEnable.Set(true);
    EXPECT_FALSE(IsLit());
    // The kernel's flag alone was not enough. With 10 against the ConditionValue of 9, both
    // entries of List1 are on, and the lamp lights whatever List2 holds.
    Player().Medal.Set(10);
    EXPECT_TRUE(IsLit());
    RxKernel::Instance->gameKernel->hintEnable.Set(false);
    EXPECT_FALSE(IsLit());
}

TEST_F(BindingSourceTest, AValueThatCannotBeFoundIsLoggedAndDrivesNothing) {
    Place(R"("BoundGauge": {},
             "ToggleBindingSource#a": {"triggers": ["Lamp"]},
             "ToggleBindingSource#b": {"view": ".:BoundGauge", "propertyName": "x", "triggers": ["Lamp"]},
             "ToggleBindingSource#c": {"view": ".:BoundGauge", "propertyName": "plain", "triggers": ["Lamp"]},
             "ToggleBindingSource#d": {"view": ".:BoundGauge", "propertyName": "level", "triggers": ["Lamp"]},
             "ToggleBindingSource#e": {"bindingFrom": "GameKernel", "propertyName": "x", "triggers": ["Lamp"]})");
    // Five sources give four errors: "d" finds a float property, which logs nothing but doesn't
    // drive a toggle either. The lamp was placed active, so being lit at the end means that no
    // source touched it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Error : View is Null", HasSubstr("BoundGauge) doesn't contain  x"),
                            "Error : plain is not a Property", HasSubstr("(GameKernel) doesn't contain  x")));
    EXPECT_TRUE(IsLit());
}

TEST_F(BindingSourceTest, AStoreMemberIsGivenByNameOrNumber) {
    // A number with no member, such as 77, is kept and serves as its own name. The third row puts
    // the value before its store, so the order of the two fields must not matter.
    const std::pair<std::string, std::string> names[] = {
        {R"("bindingFrom": "PlayerData", "value": 5)", "CurrentLevel"},
        {R"("bindingFrom": "PlayerData", "value": 77)", "77"},
        {R"("value": "CurrentShopTab", "bindingFrom": "SessionData")", "CurrentShopTab"},
        {R"("bindingFrom": "GameKernel", "propertyName": "nUndo")", "GameRoot_nUndo"},
    };
    // Each object carries the name expected for its row, which keeps the lookups apart. It is
    // inactive because only the loaded fields matter here.
    const auto load = [this](const std::string& name, const std::string& fields) {
        LoadScene(fmt::format(R"([{{"name": "{}", "active": false,
                                    "components": {{"IndexBindingSource": {{ {} }}}}}}])",
                              name, fields),
                  name);
    };
    for (const auto& [fields, name] : names) {
        load(name, fields);
        EXPECT_EQ(Get<BaseBindingSource>(name).GetEnumName(), name);
    }
    // "Gold" belongs to the player record, not to the session, so the name is looked up in the
    // chosen store alone and loading throws.
    EXPECT_THAT(ErrorOf([&] { load("Slip", R"("bindingFrom": "SessionData", "value": "Gold")"); }),
                HasSubstr("SessionData has no member \"Gold\""));
}

TEST_F(BindingSourceTest, AFanOutNamesItsUnsetEntriesAndSkipsThem) {
    Place(R"("BoundTally": {"Triggers": [null, "Text"], "LogOnChanged": true})");
    Frames();
    // The number in the message is the entry's index in Triggers. The null at 0 does not keep
    // "Text" at 1 from getting the 6.
    EXPECT_THAT(TakeErrors(), ElementsAre("Source:BaseIndexBinding.Trigger0 is NULL "));
    Get<BoundTally>("Source").OnChanged(6);
    EXPECT_EQ(Text(), "6");
    EXPECT_THAT(LogLines(), Contains("SourceIndexBingding=6"));
}

TEST_F(BindingSourceTest, AChangeScriptSetsAndAddsInOrder) {
    // Data sets 10 over the 50, then the first of Others adds -1, giving 9. In the reverse order
    // the result would be 10.
    Place(R"("PlayerDataIndexChangeScript": {
        "Data": {"propertyName": "Medal", "changeValue": 10},
        "Others": [{"propertyName": "Medal", "changeValue": -1, "add": true},
                   {"bindingFrom": "ComputedData", "propertyName": "CurrentWaveText", "changeValue": 1}]})");
    Player().Medal.Set(50);
    Get<PlayerDataIndexChangeScript>("Source").Execute();
    EXPECT_EQ(Player().Medal.Value(), 9);
}

TEST_F(BindingSourceTest, OnlyAnOwnedKeyCanBeChosen) {
    // The two buttons lie 100 above and below the centre, so that a tap on one cannot land on the
    // other.
    LoadScene(R"([{"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {},
        "BoundPlaneChooser": {"Key": 4, "ExistBindings": ["Owned"], "SelectedBindings": ["Chosen"],
                              "SelectButton": "Select", "DeselectButton": "Deselect"}}, "children": [
        {"name": "Owned", "components": {"ToggleBindingSetActive": {}}},
        {"name": "Chosen", "components": {"ToggleBindingSetActive": {}}},
        {"name": "Select", "rect": {"position": [0, 100]}, "components": {"Image": {}, "Button": {}}},
        {"name": "Deselect", "rect": {"position": [0, -100]}, "components": {"Image": {}, "Button": {}}}]}])");
    Tap("Select");
    EXPECT_EQ(Player().CurrentPlane.Value(), 0);
    EXPECT_FALSE(Object("Owned").IsActive());

    // Owning key 4 lights "Owned" at once, with no tap. Only now does the same tap on "Select"
    // have an effect.
    Player().AdsUnlockPlane.SetItem(4, 1);
    EXPECT_TRUE(Object("Owned").IsActive());
    Tap("Select");
    EXPECT_TRUE(Object("Chosen").IsActive());
    Tap("Deselect");
    EXPECT_EQ(Player().CurrentPlane.Value(), -1);
    EXPECT_FALSE(Object("Chosen").IsActive());
}

}  // namespace
}  // namespace quoits

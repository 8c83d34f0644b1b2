/*
 * Drives buttons, toggles, dropdowns and debug panels with a simulated pointer and checks clicks,
 * looks and hit areas. The button fixture loads a group with a button, whose child image is what
 * the pointer hits, and counts clicks through a listener. Tests then press, move and release,
 * often changing the scene in between, and compare the count or the picture. The toggle and
 * dropdown tests load canvases of their own and so use the plain widget fixture.
 */
#include "engine/widgets/button.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "widget_test.h"

namespace quoits {
namespace {

using testing::ElementsAre;

class ButtonTest : public WidgetTest {
protected:
    // The button has no image itself: a hit on Face counts for its parent. The margin widens
    // Face's hit area by 10 pixels to the left and right. Cover comes later in the canvas and so
    // lies on top once switched on, invisible but still in the pointer's way.
    ButtonTest() {
        LoadCanvas(R"(
            {"name": "Group", "rect": {}, "components": {"CanvasGroup": {}}, "children": [
                {"name": "Go", "rect": {}, "components": {"Button": {}}, "children": [
                    {"name": "Face", "rect": {}, "components": {"Image": {"raycastMargin": [10, 0]}}}]}]},
            {"name": "Cover", "active": false, "rect": {}, "components": {"Image": {"color": "#00000000"}}})");
        Go().OnClick().Subscribe([this] { ++clicks; });
    }

    // Looked up at each call, so no reference is kept to a button that a test destroys.
    static Button& Go() { return Get<Button>("Go"); }

    int clicks = 0;
};

TEST_F(ButtonTest, AClickNeedsPressAndReleaseOnIt) {
    const Vec2 outside{10, 10};
    Drag(kMiddle, outside);
    Drag(outside, kMiddle);
    EXPECT_EQ(clicks, 0);

    PressAt(kMiddle);
    MovePointerTo(outside);
    EXPECT_FALSE(Widgets::IsPointerOverInterface());
    // The face ends 50 pixels from the middle, so 58 sideways is a hit thanks to the margin alone,
    // while 49 upwards lies within the face itself. Leaving and coming back while pressed keeps
    // the click.
    ReleaseAt(kMiddle + Vec2(58, 49));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EachLockStopsAClick) {
    const std::vector<std::function<void(bool)>> locks{
        [](bool locked) { Go().interactable = !locked; },
        [](bool locked) { Go().SetEnabled(!locked); },
        [](bool locked) { Get<CanvasGroup>("Group").interactable = !locked; },
        [](bool locked) { Get<CanvasGroup>("Group").blocksRaycasts = !locked; },
        [](bool locked) { Get<GraphicRaycaster>("Canvas").SetEnabled(!locked); },
        [](bool locked) { Get<Image>("Face").raycastTarget = !locked; },
        [](bool locked) { Object("Cover").SetActive(locked); },
    };
    for (const auto& lock : locks) {
        // The lock is on either for the press alone or for the release alone, and each must be
        // enough to stop the click.
        for (const bool atPress : {true, false}) {
            lock(atPress);
            PressAt(kMiddle);
            lock(!atPress);
            ReleaseAt(kMiddle);
            lock(false);
        }
        Tap("Go");
        // The one click comes from the tap after unlocking, so any click let through before would
        // show here too. The count is reset for the next lock, whose index is printed on failure.
        EXPECT_EQ(std::exchange(clicks, 0), 1) << &lock - locks.data();
    }
}

TEST_F(ButtonTest, LosingFocusOrBeingHiddenCancelsThePress) {
    const std::vector<std::function<void(bool)>> interruptions{
        [this](bool on) { TheEngine().SetWindowFocused(!on); },
        [this](bool on) { TheEngine().SetCovered(on); },
        [](bool on) { Object("Group").SetActive(!on); },
    };
    for (const auto& interrupt : interruptions) {
        PressAt(kMiddle);
        interrupt(true);
        // The interruption is over before the release, so the press itself must have been dropped
        // and not just held back.
        interrupt(false);
        // Gives the pressed look time to fade back to white.
        Wait(0.2);
        EXPECT_EQ(ColorAt(kMiddle), "#FFFFFF");
        ReleaseAt(kMiddle);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, LooksPressedOrDisabledWithoutMoving) {
    // Covered before the press, the button still works; what cancels a press is being covered
    // during it.
    TheEngine().SetCovered(true);
    const DrawList atRest = Drawn();
    PressAt(kMiddle);
    EXPECT_EQ(ColorAt(kMiddle), "#DBDBDB");
    // One pixel inside the left edge the background shows, so the pressed face is drawn smaller,
    // while the rectangle reported below stays the same.
    EXPECT_EQ(ColorAt({221, 480}), "#000000");
    EXPECT_EQ(Where("Face"), "220 430 320 530");
    ReleaseAt(kMiddle);
    Wait(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Drawn() == atRest);

    Get<CanvasGroup>("Group").interactable = false;
    EXPECT_FALSE(Drawn() == atRest);
}

TEST_F(ButtonTest, AHandlerMayRaiseReplaceTheListenersOrDestroyTheButton) {
    Go().OnClick().Subscribe([this] {
        // The running handler removes itself here and goes on to use its own capture. Its throw is
        // logged, and the new listener stays for the next tap.
        Go().RemoveAllListeners();
        Go().OnClick().Subscribe([this] {
            // The interruption arrives in the middle of the click it would cancel, and the button
            // is gone before its handler returns. The fixture's listener was removed by the first
            // tap, so the count stays at 1.
            TheEngine().SetCovered(true);
            Object("Group").DestroyImmediately();
        });
        throw Error("oops");
    });
    Tap("Go");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("oops")));
    Tap("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Where("Go"), "hidden");
}

TEST_F(WidgetTest, AToggleFlipsItsCheckmarkAndRunsItsCallbacks) {
    LoadCanvas(R"(
        {"name": "Lamp", "active": false},
        {"name": "Switch", "rect": {}, "children": [{"name": "Tick", "rect": {}}], "components": {"Image": {},
            "Toggle": {"checkmark": "Tick",
                       "onValueChanged": [{"target": "Lamp", "operation": "SetActive", "argument": "true"}]}}})");
    // Tick is not switched off in the scene, so it is the toggle, off at first, that hides it.
    EXPECT_FALSE(Object("Tick").IsActive() || Object("Lamp").IsActive());
    Tap("Switch");
    EXPECT_TRUE(Object("Tick").IsActive() && Object("Lamp").IsActive());
}

TEST_F(WidgetTest, ADropdownChoosesFromItsListAndClosesIt) {
    LoadCanvas(R"({"name": "Pick", "rect": {"size": [200, 40]}, "components": {"Image": {}, "Label": {},
        "Dropdown": {"options": ["a", "b", "c", "d"], "value": 3, "maxRowsShown": 2, "caption": "."}}})");
    auto& dropdown = Get<Dropdown>("Pick");
    std::vector<int> changes;
    dropdown.OnValueChanged().Subscribe([&](int value) { changes.push_back(value); });

    Tap("Pick");
    // The button spans 460 to 500 in height and the list hangs below it with two rows of 40. It
    // opens scrolled to the chosen "d", whose row is the lower one.
    EXPECT_EQ(Where("d"), "170 380 370 420");
    // Pulls the list down to its start, which brings "b" into view for the tap.
    Drag({270, 450}, {270, 100});
    Tap("b");
    EXPECT_EQ(Get<Label>("Pick").text, "b");
    EXPECT_EQ(Where("b"), "hidden");

    Tap("Pick");
    TapAt({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());
    Tap("Pick");
    dropdown.SetActive(false);
    EXPECT_EQ(Where("b"), "hidden");

    // There is no option 9, the last being 3. The two calls together announce a single change, to
    // 3.
    dropdown.SetValue(9);
    dropdown.SetValue(3);
    EXPECT_THAT(changes, ElementsAre(1, 3));
}

class ProbePanel final : public GuiPanel {
public:
    int clicks = 0;
    std::string typed = "é";
    Vec2 scroll;

private:
    // Each control returns its new state, which has to be stored and passed in again at the next
    // call. Row(2) puts the text field and the button side by side, and a hundred line breaks make
    // the text taller than its area.
    void OnGui(Gui& gui) override {
        const GuiSkin skin;
        gui.Row(2);
        typed = gui.TextField(typed, skin.textField);
        clicks += gui.Button("Go", skin.button, {.minHeight = 100}) ? 1 : 0;
        scroll = gui.ScrollText(scroll, std::string(100, '\n'), skin.textArea);
    }
};
QUOITS_TYPE(ProbePanel, GuiPanel);

TEST_F(ButtonTest, ADebugPanelTakesThePointerFromTheCanvasBehindIt) {
    auto& panel = Object("Camera").AddComponent<ProbePanel>();
    Frames();
    // This finds the canvas button in the middle of the screen, where the panel's text area lies
    // over it. The next tap hits the panel's own button.
    Tap("Go");
    TapAt({400, 900});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(panel.clicks, 1);

    // No field has the focus yet, so X is lost. After the tap Backspace removes the whole "é", two
    // bytes in UTF-8.
    PressKey("X");
    TapAt({10, 950});
    PressKey("Backspace");
    PressKey("Y");
    EXPECT_EQ(panel.typed, "y");

    Drag({100, 100}, {100, 300});
    EXPECT_NEAR(panel.scroll.y, 200, 0.01);
    // Pulls 700 pixels down from a scroll of 200, so the position stops at 0.
    Drag({100, 800}, {100, 100});
    EXPECT_EQ(panel.scroll.y, 0);
}

}  // namespace
}  // namespace quoits

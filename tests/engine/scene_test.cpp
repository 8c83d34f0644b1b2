/*
 * Loads scenes and templates from JSON text and checks how references, life-cycle steps, faults,
 * scene loading and rectangles behave. Door shows configured callbacks and a routine bound to its
 * component; Witness writes its steps to a shared list, which TakeSteps reads and empties. Since
 * that list gathers notes from one call of TakeSteps to the next, the order of these calls in a
 * test matters.
 */
#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/reflect/describe.h"
#include "engine/scene/callback.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The hinge is resolved from a name in the JSON; onOpened holds calls that the scene configures.
class Door : public Component {
public:
    Ref<Transform> hinge;
    float openAngle = 90;
    Callbacks onOpened;

    // Ties the routine to the enabled state, so hiding or destroying the door ends the swing
    // before it touches the hinge.
    void Open() { OwnUntilDisabled(StartRoutine(Swing())); }

private:
    Routine Swing();
};

// Makes the fields settable from JSON and Open callable by name, as InvokeAfter does. A field that
// is not listed here is refused as unknown.
QUOITS_TYPE(Door, Component, hinge, openAngle, onOpened).Operation<&Door::Open>("Open");

Routine Door::Swing() {
    co_await Seconds{0.5};
    hinge->localRotation = RotationZ(openAngle);
    InvokeAll(onOpened);
}

// Shared by all witnesses. Static gives it a fresh value when the engine restarts, so notes do not
// leak past Restart.
Static<std::vector<std::string>> steps;

// Scenes give these by member name, so renaming one breaks the JSON in the tests.
BOOST_DEFINE_ENUM_CLASS(Quirk, None, HidesOnWake, Throws, DestroysParent)

/// Notes each of its life-cycle steps.
class Witness : public Component {
public:
    Quirk quirk = Quirk::None;

private:
    void Note(std::string_view step) const { steps->push_back(fmt::format("{} {}", ObjectName(), step)); }

    void OnWake() override {
        Note("wake");
        // Hiding itself during OnWake means that OnEnable does not follow and the children are not
        // woken yet.
        if (quirk == Quirk::HidesOnWake) SetActive(false);
    }
    void OnEnable() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override {
        // Throws before the note, so a stumbling witness leaves no "frame" step.
        if (quirk == Quirk::Throws) throw Error("stumbled");
        // Destroys this witness too while its OnFrame is running. The note after it must still
        // work, which is why "b frame" follows "b destroy".
        if (quirk == Quirk::DestroysParent) Object().Parent()->DestroyImmediately();
        Note("frame");
    }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

QUOITS_TYPE(Witness, Component, quirk);

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        AddAsset("templates/door.json", R"({
            "name": "Door",
            "components": {"Door": {"hinge": "Hinge", "openAngle": 80}},
            "children": [{"name": "Hinge", "transform": {"position": [1, 2]}}]})");
    }

    // Exchanges the list for an empty one, so the next call reports only later steps.
    static std::string TakeSteps() { return fmt::to_string(fmt::join(std::exchange(*steps, {}), ", ")); }
};

TEST_F(SceneTest, DoorSwingsAndCallsWhatTheSceneConfigured) {
    LoadScene(R"([
        {"name": "Front door", "template": "templates/door", "components": {"Door": {
            "onOpened": [{"target": "Lamp", "operation": "SetActive", "argument": "true"}]}}},
        {"name": "Lamp", "active": false}])");
    Get<Door>("Front door").InvokeAfter("Open", 1);

    // The call comes after 1 s and the swing takes 0.5 s. At 1.48 s the lamp is still off; one
    // frame of 0.02 s more reaches 1.5 s. The lamp is found as a target although it starts
    // inactive.
    Wait(1.48);
    EXPECT_FALSE(Object("Lamp").IsActive());
    Frames(1);
    EXPECT_TRUE(Object("Lamp").IsActive());
    EXPECT_NEAR(EulerZ(Get<Transform>("Hinge").localRotation), 80, 1e-3);
}

TEST_F(SceneTest, CancelledCallsAndRoutinesOfAHiddenDoorDoNothing) {
    LoadScene(R"([{"template": "templates/door"}])");
    Door& door = Get<Door>("Door");
    door.InvokeAfter("Open", 0.1F);
    // Two ways to stop a door: the delayed call is cancelled by name, and the swing already begun
    // ends when the door is hidden. Either one slipping through would turn the hinge within the
    // second waited.
    door.CancelInvoke("Open");
    door.Open();
    door.SetActive(false);
    Wait(1);
    EXPECT_EQ(door.hinge->localRotation, Quat());
}

TEST_F(SceneTest, EachInclusionAndCopyOfATemplateKeepsItsReferencesToItself) {
    LoadScene(R"([
        {"name": "A", "template": "templates/door"},
        {"name": "B", "template": "templates/door", "components": {"Door": {"openAngle": 45}},
         "children": [{"name": "Hinge", "transform": {"rotation": 10}}, {"name": "Knocker"}]},
        {"name": "C", "components": {"Door": {"hinge": "A/Hinge"}, "Door#back": {"hinge": "@templates/door"}}}])");
    const Door& b = Get<Door>("B");
    // The template's "Hinge" must mean B's own child, not the one that A got from the same
    // template.
    EXPECT_EQ(b.hinge->Object().Path(), "B/Hinge");
    EXPECT_EQ(b.hinge->LocalPosition(), Vec3(1, 2, 0));
    // The child named Hinge in the scene is merged with the template's, keeping its position [1,
    // 2], while Knocker is added: two children, not three.
    EXPECT_EQ(b.GetTransform().ChildCount(), 2);

    const Ref<Door> copy = Instantiate(Ref(&Get<Door>("B")));
    EXPECT_EQ(copy->openAngle, 45);
    // A reference inside the copied tree is redirected to the copy, while C's reference to A's
    // hinge, outside its tree, stays as it was.
    EXPECT_EQ(copy->hinge->Parent(), Ref(&copy->GetTransform()));
    EXPECT_EQ(Instantiate(Object("C")).RequireComponent<Door>().hinge, Get<Door>("A").hinge);

    // The second door refers to the template itself by "@". That object is real but never runs; a
    // copy made of it does.
    const Ref<Transform> dormant = Object("C").GetComponents<Door>().at(1)->hinge;
    EXPECT_FALSE(dormant->IsRunning());
    EXPECT_TRUE(Instantiate(dormant)->IsRunning());
}

TEST_F(SceneTest, FaultNamesTheFileTheObjectAndTheField) {
    // Includes itself, so loading it would never end without a check for cycles.
    AddAsset("templates/loop.json", R"({"name": "Loop", "children": [{"template": "templates/loop"}]})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Window": {}})", "no class Window"},
        {R"("components": {"Vec2": {}})", "not a component"},
        {R"("components": {"Door": {"colour": 1}})", "Door: field 'colour'"},
        {R"("components": {"Door": {"openAngle": "wide"}})", "field 'openAngle'"},
        {R"("components": {"Witness": {"quirk": "Sings"}})", "field 'quirk': Quirk has no member \"Sings\""},
        {R"("components": {"Door": {"hinge": "Nowhere"}})", "field 'hinge': there is no object"},
        {R"("components": {"Door": {"onOpened": [{"target": ".", "operation": "Slam"}]}})", "'onOpened.0'"},
        {R"("components": {"Door": {"hinge": "X"}}, "children": [{"name": "X"}, {"name": "X"}])",
         "could be meant"},
        {R"("template": "templates/none")", "no asset 'templates/none.json'"},
        {R"("template": "templates/loop")", "includes itself"},
        {R"("colour": 1)", "has no \"colour\""},
    };
    for (const auto& [fault, message] : cases) {
        // Puts the fault inside an object named Shed, so the message must name the scene file,
        // that object and the fault itself. A failed load must leave no scene behind.
        const std::string scene = R"([{"name": "Shed", )" + fault + "}]";
        EXPECT_THAT(ErrorOf([&] { LoadScene(scene); }),
                    AllOf(HasSubstr("scenes/Test.json"), HasSubstr("'Shed'"), HasSubstr(message)));
        EXPECT_FALSE(Scenes::IsLoaded("Test"));
    }

    // A key that a template gives is blamed on that template, not on the one that it includes.
    AddAsset("templates/step.json", R"({"name": "Step"})");
    AddAsset("templates/porch.json", R"({"name": "Porch", "template": "templates/step", "colour": 1})");
    EXPECT_THAT(ErrorOf([&] { LoadScene(R"([{"name": "Shed", "template": "templates/porch"}])"); }),
                AllOf(HasSubstr("scenes/Test.json"), HasSubstr("templates/porch.json: object 'Porch'"),
                      HasSubstr("has no \"colour\""), testing::Not(HasSubstr("step"))));
}

TEST_F(SceneTest, LifeCycleRunsDepthFirstAndFollowsTheSwitches) {
    LoadScene(R"([
        {"name": "a", "components": {"Witness": {}}, "children": [{"name": "b", "components": {"Witness": {}}}]},
        {"name": "shy", "components": {"Witness": {"quirk": "HidesOnWake"}},
         "children": [{"name": "c", "components": {"Witness": {"enabled": false}}}]}])");
    // A parent wakes and is switched on before its child wakes. Shy hides on waking, so neither
    // its "on" nor any step of c appears.
    EXPECT_EQ(TakeSteps(), "a wake, a on, b wake, b on, shy wake");
    Frames(1);
    EXPECT_EQ(TakeSteps(), "a first, b first, a frame, b frame");

    Object("shy").SetActive(true);
    // Moving b between two active parents causes no step. Hiding shy then switches off b as well;
    // c has woken but its component is disabled, so it has no "off".
    Get<Transform>("b").SetParent(&Get<Transform>("shy"));
    Object("shy").SetActive(false);
    EXPECT_EQ(TakeSteps(), "shy on, c wake, shy off, b off");

    // Covering takes the focus and minimising adds the pause. Uncovering while minimised must not
    // give the focus back, and the frame run meanwhile leaves no step. Restoring the window
    // resumes first, then returns the focus.
    TheEngine().SetCovered(true);
    TheEngine().SetMinimised(true);
    TheEngine().SetCovered(false);
    Frames(1);
    TheEngine().SetMinimised(false);
    EXPECT_EQ(TakeSteps(), "a blur, a pause, a resume, a focus");

    const Ref<Witness> witness = &Get<Witness>("a");
    // Destroy waits for the end of the frame: the reference still holds and a gets one more frame.
    // Use after that throws instead of reaching freed memory.
    Object("a").Destroy();
    EXPECT_TRUE(witness);
    Frames(1);
    EXPECT_EQ(TakeSteps(), "a frame, a off, a destroy");
    EXPECT_EQ(ErrorOf([&] { witness->IsRunning(); }), "a destroyed Witness was used");
}

TEST_F(SceneTest, FrameSurvivesAnErrorAndADestructionInTheMiddleOfIt) {
    LoadScene(R"([
        {"name": "a", "components": {"Witness": {"quirk": "Throws"}}},
        {"name": "parent", "children": [{"name": "b", "components": {"Witness": {"quirk": "DestroysParent"}}},
                                        {"name": "c", "components": {"Witness": {}}}]},
        {"name": "d", "components": {"Witness": {}}}])");
    Frames(1);
    // The error in a is logged and the frame goes on. The tree of b and c is switched off as a
    // whole before it is destroyed; c, gone before its turn, gets no frame, while d does.
    EXPECT_THAT(TakeSteps(), testing::EndsWith("b off, c off, b destroy, c destroy, b frame, d frame"));
    EXPECT_THAT(TakeErrors(), ElementsAre("stumbled"));
}

TEST_F(SceneTest, HeldBackSceneWakesWhenAllowedAndKeptObjectsOutliveIt) {
    AddAsset("scenes/Late.json", R"([{"name": "kept"}, {"name": "a", "components": {"Witness": {}}}])");
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("Late");
    // Loading stops at kBuilt: the objects exist but none has woken, so the steps are empty.
    load->allowActivation = false;
    Frames(3);
    EXPECT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_EQ(TakeSteps(), "");

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    const Ref<SceneObject> kept = &Object("kept");
    const Ref<SceneObject> dropped = &Object("a");
    Scenes::KeepAcrossScenes(*kept);
    Scenes::Unload("Late");
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);

    Restart();
    EXPECT_FALSE(kept);
    // The steps that a noted after its activation were never taken; they are gone because the
    // restart reset the list.
    EXPECT_EQ(TakeSteps(), "");
}

TEST_F(SceneTest, RectanglesHangFromTheirAnchorsAndKeepTheirPlaceWhenMoved) {
    LoadScene(R"([
        {"name": "panel", "rect": {"position": [10, 0], "size": [200, 100], "scale": [2, 2, 0]}, "children": [
            {"name": "inset", "rect": {"stretch": true, "size": [-20, -20]}, "children": [
                {"name": "corner", "rect": {"anchor": [1, 1], "position": [-5, -5]}}]}]},
        {"name": "turned", "transform": {"rotation": 90}}])");
    auto& corner = Get<RectTransform>("corner");
    // A stretched rectangle's size is added to its parent's: 200 - 20 by 100 - 20.
    EXPECT_EQ(Get<RectTransform>("inset").Size(), Vec2(180, 80));
    // The corner lies at (90, 40) - (5, 5) = (85, 35) from the middle of the inset; the panel's
    // scale of 2 gives (170, 70) and its position adds 10 to x.
    EXPECT_EQ(corner.Position(), Vec3(180, 70, 0));

    corner.SetParent(&Get<Transform>("turned"));
    // The place on screen stays: seen from a parent turned by 90 degrees, (180, 70) becomes (70,
    // -180).
    EXPECT_LT(glm::distance(corner.LocalPosition(), Vec3(70, -180, 0)), 1e-3);
    EXPECT_NEAR(corner.localScale->x, 2, 1e-5);
    // The corner is now a child of "turned", so this would close a cycle.
    EXPECT_THROW(Get<Transform>("turned").SetParent(&corner), ArgumentError);
}

}  // namespace
}  // namespace quoits

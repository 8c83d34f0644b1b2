/*
 * Shows the lessons of the tutorial one step at a time. `StartTut` picks the lesson, which opens
 * or closes the hole in the dark and then hands over to `Instruct` for the hand and the text.
 * `StopTut` hides all of that and gives the screen its taps back, but leaves later steps free to
 * start. `Finish` also sets `_finish`, after which `StartTut` does nothing.
 */
#include "gameplay/tutorial.h"

#include "animation/rx_sequence_animator.h"
#include "engine/ports/analytics.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/label.h"
#include "services/analytics_controller.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

constexpr std::string_view kStepKey = "Tutorial";
/// The name of the stored flag, and of the two events that go out when it is set.
constexpr std::string_view kFinished = "finish_tut";

constexpr int kDragSequence = 0;
constexpr int kTapSequence = 1;

}  // namespace

QUOITS_TYPE(HollowScreenByPosition, Component, Point, AddCol, AddRow, Top, Bottom, Left, Right, Outer,
            SpriteSize)
    .Operation<&HollowScreenByPosition::Show>("Show")
    .Operation<&HollowScreenByPosition::Black>("Black");
QUOITS_TYPE(TutorialController, Component, hollowScreenByPosition, hand, statusText)
    .Operation<&TutorialController::StartTut>("StartTut")
    .Operation<&TutorialController::StopTut>("StopTut");

void HollowScreenByPosition::Show() const {
    constexpr float kPixelsPerUnit = 100;
    // The size is a divisor below, and the check comes before anything has been moved.
    if (SpriteSize <= 0) throw Error("{} needs a SpriteSize above 0", ToText());
    const float cell = *Point::PointSize;
    const Vec2 extra(AddCol, AddRow);
    const Vec2 middle = glm::max(extra - 0.5F, Vec2(0)) * cell;
    // Edges are measured from the centre of the first cell. With a cell of 1, one further column
    // and an `Outer` of 0.1, the left bar ends at -0.4 and the right one at 1.4, each 0.1 inside
    // the hole.
    const float nearEdge = Outer - cell / 2;
    const Vec2 farEdge = (extra + 0.5F) * cell - Outer;

    GetTransform().SetPosition(Point.GetPos());
    Bottom->SetLocalPosition({middle.x, nearEdge, 0});
    Top->SetLocalPosition({middle.x, farEdge.y, 0});
    Left->SetLocalPosition({nearEdge, middle.y, 0});
    Right->SetLocalPosition({farEdge.x, middle.y, 0});
    // A sprite of 100 pixels is one unit wide, so with a cell of 1 and one further column the
    // scale is 2.
    SetHoleWidth(cell * kPixelsPerUnit / static_cast<float>(SpriteSize) * (extra.x + 1));
}

void HollowScreenByPosition::Black() const {
    GetTransform().SetPosition({});
    // Without width the upper and lower bars vanish wherever they stand, and the side bars meet in
    // the middle. The next `Show` sets all four positions and the width again.
    SetHoleWidth(0);
    Left->SetLocalPosition({});
    Right->SetLocalPosition({});
}

void HollowScreenByPosition::SetHoleWidth(float scale) const {
    Bottom->localScale.Change().x = scale;
    Top->localScale = Bottom->localScale;
}

void TutorialController::StartTut(int tut) {
    if (_finish) return;
    // Step 3 is not stored: if 2 was stored before it, 2 stays until step 4 is.
    if (tut != 3) StoredSettings::SetInt(kStepKey, tut);
    switch (tut) {
        case 0: return TeachDrag(0, {2, 2}, 0, 0);
        case 1: return TeachDrag(1, {2, 1}, 1, 0);
        case 2: return TeachTap();
        // The third drag begins at point 2, not 3, because the tap of step 2 uses no point.
        case 3: return TeachDrag(2, {3, 2}, 0, 1);
        case 4: return Finish();
        default: return;
    }
}

void TutorialController::StopTut() const {
    hollowScreenByPosition->SetActive(false);
    ScreenRoot::Instance->TurnRaycast(true);
    hand->SetActive(false);
    statusText->SetActive(false);
}

void TutorialController::HintPoint(Point hintPoint, int addCol, int addRow) const {
    HollowScreenByPosition& overlay = *hollowScreenByPosition;
    overlay.SetActive(true);
    overlay.Point = hintPoint;
    overlay.AddCol = addCol;
    overlay.AddRow = addRow;
    overlay.Show();
}

void TutorialController::TeachDrag(int start, Point cell, int addCol, int addRow) const {
    HintPoint(cell, addCol, addRow);
    hand->ScriptCustomPoint = {At(hand->BuiltInPoint, start), cell.GetPos()};
    Instruct("DRAG BLOCK THEN DROP AT DESIRED POSITION", kDragSequence);
}

void TutorialController::TeachTap() const {
    hollowScreenByPosition->SetActive(true);
    hollowScreenByPosition->Black();
    Instruct("CLICK TO THE BLOCKS TO ROTATE THEM", kTapSequence);
}

void TutorialController::Instruct(const std::string& text, int sequence) const {
    ScreenRoot::Instance->TurnRaycast(false);
    hand->SetActive(true);
    hand->StartAction(sequence);

    statusText->SetActive(true);
    statusText->SetText(text);
    // The old fade has no end and would run on beside the new one. White then restores the opacity
    // that it left part of the way down.
    Tweens::Kill(*statusText);
    statusText->color = kWhite;
    Tweens::Fade(*statusText, 0.75F, 0.25F).SetLoops(Tween::kEndless, LoopType::ThereAndBack);
}

void TutorialController::Finish() {
    StopTut();
    _finish = true;
    // The lesson is closed in any case, but the events go out only when the flag was not yet
    // stored.
    if (StoredSettings::GetInt(kFinished) != 0) return;
    StoredSettings::SetInt(kFinished, 1);
    AnalyticsController::LogEvent(kFinished);
    Use<Attribution>().SendEvent(kFinished, {{"time", ""}});
}

}  // namespace quoits

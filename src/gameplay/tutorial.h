#pragma once

#include <string>

#include "engine/scene/transform.h"
#include "foundation/point.h"

namespace quoits {

class Label;
class RxSequenceAnimator;

/// Darkens the screen around some cells of the board, with four bars that reach outwards from their pivots.
class HollowScreenByPosition final : public Component {
public:
    /// The bottom left cell of the hole.
    quoits::Point Point;
    /// Further cells of the hole, to the right and upwards.
    int AddCol = 0;
    int AddRow = 0;
    Ref<Transform> Top;
    Ref<Transform> Bottom;
    Ref<Transform> Left;
    Ref<Transform> Right;
    /// How far a bar reaches into the hole, in world units.
    float Outer = 0;
    /// The width of a bar's sprite, in pixels.
    int SpriteSize = 100;

    void Show() const;
    /// Closes the hole.
    void Black() const;

private:
    void SetHoleWidth(float scale) const;
};

/// Teaches in steps, each with a hole in the dark, a hand and an instruction. While one shows, taps reach
/// only the board.
class TutorialController final : public Component {
public:
    Ref<HollowScreenByPosition> hollowScreenByPosition;
    /// Its first sequence drags from one custom point to the other, and its second taps. Its three built-in
    /// points are where the drags begin.
    Ref<RxSequenceAnimator> hand;
    Ref<Label> statusText;

    /// Steps 0, 1 and 3 show a drag, 2 shows a tap, and 4 ends the tutorial for the rest of the run.
    void StartTut(int tut);
    void StopTut() const;
    void HintPoint(Point hintPoint, int addCol, int addRow) const;

private:
    void TeachDrag(int start, Point cell, int addCol, int addRow) const;
    void TeachTap() const;
    void Instruct(const std::string& text, int sequence) const;
    void Finish();

    bool _finish = false;
};

}  // namespace quoits

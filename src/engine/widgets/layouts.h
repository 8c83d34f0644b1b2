#pragma once

#include "engine/scene/transform.h"
#include "engine/text/text_layout.h"

namespace quoits {

/// A component that sets rectangles once a frame, after tweens and before drawing, while it is running.
class Layout : public Component {
public:
    Layout();

    /// Does it now, for a caller that cannot wait for the frame's turn.
    virtual void Arrange() = 0;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

/// Places the children that are switched on and have a rectangle, anchoring them to its top left corner.
class LayoutGroup : public Layout {
public:
    Padding padding;
    Alignment childAlignment = Alignment::TopLeft;
    /// Resizes its own rectangle to hold exactly the children, as the content of a scroll view should: a row
    /// its width, a grid the side along which it grows.
    bool fitContent = false;

protected:
    /// What the padding leaves of its rectangle.
    Vec2 InnerSize() const;
    /// Where the top left corner of a block of that size goes, from its own, with y down.
    Vec2 CornerFor(Vec2 block) const;
    void FitTo(Vec2 block, int axis);
};

/// A row, from left to right, of children that keep their sizes.
class HorizontalLayout final : public LayoutGroup {
public:
    float spacing = 0;

    void Arrange() override;
};

/// `Flexible` has as many columns as fit. `FixedRows` is filled column by column, the others row by row.
enum class GridConstraint { Flexible, FixedColumns, FixedRows };
BOOST_DESCRIBE_ENUM(GridConstraint, Flexible, FixedColumns, FixedRows)

/// Equal cells, from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;
    /// Less than 1 counts as 1.
    int constraintCount = 2;

    void Arrange() override;

private:
    int CellsInLine() const;
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
BOOST_DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

/// Keeps its own rectangle in proportion.
class AspectFitter final : public Layout {
public:
    AspectMode aspectMode = AspectMode::None;
    /// Width over height. One that is not positive leaves the rectangle alone.
    float aspectRatio = 1;

    void Arrange() override;
};

}  // namespace quoits

#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/rx/subject.h"
#include "engine/scene/transform.h"
#include "engine/widgets/pointer_handlers.h"

// Components that stand beside a `ScrollView` and bring its content to rest on whole pages.

namespace quoits {

class Button;
class GridLayout;
class ScrollView;

BOOST_DEFINE_ENUM_CLASS(ScrollDirection, Default, Horizon, Vertical)

/// Turns its pages on a drag, on its two buttons and on the keys A (back) and S (on). Sideways it centres a
/// page on the pivot of the content's parent, for which the content's own pivot must be on its left edge.
class SnapPager : public Component, public DragHandler {
public:
    /// Gives each page that is opened, while `CurrentPage` is still the one before.
    Subject<int> onPageChanged;
    /// In screen pixels: a longer drag turns the page.
    float SnapChangeDistance = 50;
    /// In screen pixels: how far a drag goes before a `VerticalScrollRect` decides whose it is.
    float ScrollDirectionDistance = 10;
    /// The page that the next `Init` opens; the current one when negative.
    int StartAtPage = 0;
    /// Optional.
    Ref<Button> BtnNext;
    Ref<Button> BtnPre;
    /// Where the latest drag began.
    Vec2 mouseDownPos;

    int CurrentPage() const { return _currentPage; }
    /// A page that does not exist leaves the current one, and the content moves back to that.
    void SetCurrentPage(int value);

    virtual void Init() = 0;
    /// Moves the content and leaves `CurrentPage` alone. A newer move takes over from an older one.
    virtual void MoveToPage(int index, bool tween) = 0;
    void SetPage0() { MoveToPage(0, false); }

    void OnBeginDrag(const PointerEvent& event) override { mouseDownPos = event.position; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Keys come as input, which brings its own frame.
    bool WantsFrames() const override { return false; }

    virtual int LastPage() const = 0;
    virtual void ShowCurrentPage() = 0;

    void OpenStartPage();
    void ShowButtonsFor(int page) const;
    /// Ends a drag of `distance` pixels, which is negative towards the later pages.
    void TurnPages(float distance, int steps);

private:
    int _currentPage = 0;
};

/// One of a pager's dots.
class PaginationScript final : public Component {
public:
    Ref<Transform> _Active;
    Ref<Transform> _Inactive;

    /// Whether it stands for the current page.
    bool IsIndicator() const { return _isIndicator; }
    void SetIsIndicator(bool value);

private:
    bool _isIndicator = false;
};

/// Pages side by side: the active children of a content with a `GridLayout` or a `HorizontalLayout`. The key
/// D rebuilds it.
class Snap2DScrollRect final : public SnapPager {
public:
    /// Whether to `Init` at the first frame.
    bool viewFirst = false;
    Ref<Transform> PaginationContainer;
    /// It must not stand in the container, which `Init` empties.
    Ref<PaginationScript> PaginationTemplate;
    std::vector<Ref<Transform>> Pages;
    std::vector<Ref<PaginationScript>> Paginations;
    /// For whoever reads the scene.
    quoits::ScrollDirection ScrollDirection = quoits::ScrollDirection::Default;
    /// Its own when unset.
    Ref<ScrollView> scrollRect;

    /// Finds the pages and makes a dot for each.
    void Init() override;
    /// Does nothing for a page that does not exist.
    void MoveToPage(int index, bool tween) override;
    /// Forgets the pages and dots, after destroying them or else after an `Init`.
    void Clear(bool deleteChildren);

    ScrollView& Scroll() const;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    int LastPage() const override;
    void ShowCurrentPage() override;

    void AddPage(Ref<Transform> page, bool hasNeighbours);
};

/// A grid whose pages are its rows or its columns. A long drag turns several.
class SnapGridLayoutGroupScrollRect final : public SnapPager {
public:
    /// How many lines are in view at once.
    int DisplayConstraint = 3;
    /// Its own when unset.
    Ref<ScrollView> ScrollRect;
    /// The content's, with a fixed number of cells to a line.
    Ref<GridLayout> GridLayoutGroup;
    ScrollDirection Direction = ScrollDirection::Vertical;
    /// Seconds for each row of a vertical move.
    float Speed = 0.35F;

    /// The last page.
    int Max() const { return FullLines() + 1 - DisplayConstraint; }
    /// From one cell to the next.
    float GapX() const;
    float GapY() const;
    float Gap() const { return IsHorizontal() ? GapX() : GapY(); }

    void Next(int add) { SetCurrentPage(CurrentPage() + add); }
    void Previous(int add) { SetCurrentPage(CurrentPage() - add); }
    void Init() override { OpenStartPage(); }
    /// For a line that does not exist it moves to the current page.
    void MoveToPage(int index, bool tween) override;

    void OnEndDrag(const PointerEvent& event) override;

private:
    int LastPage() const override { return Max(); }
    void ShowCurrentPage() override { MoveToPage(CurrentPage(), true); }

    bool IsHorizontal() const { return Direction == ScrollDirection::Horizon; }
    RectTransform& Content() const;
    int FullLines() const;
    void MoveToRow(int index, bool tween) const;
};

/// On a page that has a vertical `ScrollView` of its own: hands sideways drags on to the pager.
class VerticalScrollRect final : public Component, public DragHandler {
public:
    /// The pager's `Init` sets these two.
    Ref<Snap2DScrollRect> Snap2D;
    bool Active = false;
    /// Where the latest drag began.
    Vec2 mouseDownPos;

    /// `Default` until a drag has shown which way it goes.
    ScrollDirection scrollState() const { return _scrollState; }
    /// The page does not scroll while it is `Horizon`.
    void SetScrollState(ScrollDirection state);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnWake() override;
    void DecideDirection(const PointerEvent& event);

    Ref<ScrollView> _myScroll;
    ScrollDirection _scrollState = ScrollDirection::Default;
};

}  // namespace quoits

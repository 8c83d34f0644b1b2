/*
 * Turns the pages of a scroll view by buttons, keys and drags, and moves the content so that a
 * page snaps into place. SnapPager holds the current page and its page changes run through
 * SetCurrentPage, while the subclasses know how to move to a page. Snap2DScrollRect takes each
 * active child as a page, SnapGridLayoutGroupScrollRect each full line of a grid.
 * VerticalScrollRect sits on a page and decides for each drag whether the page scrolls or the
 * pager around it takes over.
 */
#include "ui/pagers.h"

#include "engine/ports/input.h"
#include "engine/reflect/describe.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/hierarchy.h"

namespace quoits {
namespace {

constexpr float kSecondsPerColumn = 0.35F;

// Gives the distance as a count of cells, without its sign: -300 over 200 is 1.5. The negated test
// also refuses NaN, and a size of 0 would otherwise lead to an endless tween.
float InCells(float distance, float cell) {
    if (!(cell > 0)) throw Error("a pager cannot turn pages of size {}", cell);
    return std::abs(distance) / cell;
}

/// Pages side by side, as a layout has placed them.
struct Columns {
    float width;
    float spacing;
    float padding;

    static Columns Of(const GridLayout& grid) { return {grid.cellSize.x, grid.spacing.x, grid.padding.left}; }

    // Shifts the content left by the distance from its left edge to the middle of the page. With
    // padding 10, width 200 and spacing 20, page 2 lands at -(10 + 440 + 100) = -550.
    void Centre(int index, RectTransform& content, bool tween) const {
        const Vec3 from = content.LocalPosition();
        const Vec3 to{-(padding + (width + spacing) * static_cast<float>(index) + width / 2), from.y, from.z};
        // A glide that is still running would go on pulling the content towards its old target.
        Tweens::Kill(content);
        if (tween) {
            // The time grows with the distance: in the example above, going from page 0 at -110 to
            // page 2 covers 2.2 widths and takes 0.77 seconds.
            Tweens::LocalMove(content, to, InCells(to.x - from.x, width) * kSecondsPerColumn)
                .SetEase(Ease::Linear)
                .SetSnapping();
        } else {
            content.SetLocalPosition(to);
        }
    }
};

}  // namespace

QUOITS_TYPE(SnapPager, Component, SnapChangeDistance, ScrollDirectionDistance, StartAtPage, BtnNext, BtnPre)
    .Operation<&SnapPager::Init>("Init")
    .Operation<&SnapPager::SetCurrentPage>("SetCurrentPage")
    .Operation<&SnapPager::SetPage0>("SetPage0");
QUOITS_TYPE(PaginationScript, Component, _Active, _Inactive);
QUOITS_TYPE(Snap2DScrollRect, SnapPager, viewFirst, PaginationContainer, PaginationTemplate, Pages,
            Paginations, ScrollDirection, scrollRect)
    .Operation<&Snap2DScrollRect::Clear>("Clear");
QUOITS_TYPE(SnapGridLayoutGroupScrollRect, SnapPager, DisplayConstraint, ScrollRect, GridLayoutGroup,
            Direction, Speed)
    .Operation<&SnapGridLayoutGroupScrollRect::Next>("Next")
    .Operation<&SnapGridLayoutGroupScrollRect::Previous>("Previous");
QUOITS_TYPE(VerticalScrollRect, Component, Snap2D, Active);

void SnapPager::SetCurrentPage(int value) {
    if (value >= 0 && value <= LastPage()) {
        // Subscribers hear of the page before the field changes, so one that reads the current
        // page still gets the old one. Setting the same page again notifies them too.
        onPageChanged.OnNext(value);
        _currentPage = value;
    }
    // This also runs for a refused page, which brings dragged content back to the current one.
    ShowCurrentPage();
}

void SnapPager::OnFirstFrame() {
    if (BtnNext) Own(BtnNext->OnClick().Subscribe([this] { SetCurrentPage(_currentPage + 1); }));
    if (BtnPre) Own(BtnPre->OnClick().Subscribe([this] { SetCurrentPage(_currentPage - 1); }));
}

void SnapPager::OnFrame() {
    const Input& input = Use<Input>();
    if (input.WasKeyPressed("A")) SetCurrentPage(_currentPage - 1);
    if (input.WasKeyPressed("S")) SetCurrentPage(_currentPage + 1);
}

void SnapPager::OpenStartPage() {
    SetCurrentPage(StartAtPage >= 0 ? StartAtPage : _currentPage);
    // The start page counts once; a later Init reopens the page that is current then.
    StartAtPage = -1;
}

void SnapPager::ShowButtonsFor(int page) const {
    if (BtnPre) BtnPre->SetActive(page > 0);
    if (BtnNext) BtnNext->SetActive(page < LastPage());
}

// A negative distance means forward. With SnapChangeDistance 50, a distance of -120 and one step
// lead from page 1 to page 2, while -30 only glides back to page 1 and notifies nobody.
void SnapPager::TurnPages(float distance, int steps) {
    if (std::abs(distance) > SnapChangeDistance) {
        SetCurrentPage(_currentPage + (distance < 0 ? steps : -steps));
    } else {
        MoveToPage(_currentPage, true);
    }
}

void PaginationScript::SetIsIndicator(bool value) {
    _isIndicator = value;
    _Active->SetActive(value);
    _Inactive->SetActive(!value);
}

void Snap2DScrollRect::Init() {
    VarnExtensions::DestroyAllChildren(*PaginationContainer, true);
    Paginations.clear();
    Pages.clear();
    // LastPage counts the content's active children, not Pages, so it is already right while that
    // list is empty.
    const bool several = LastPage() > 0;
    PaginationContainer->SetActive(several);
    for (const Ref<Transform>& child : Scroll().content->Children()) {
        // The filter must match the count in LastPage, or pages and indicators would no longer
        // share their indices.
        if (child->Object().IsActive()) AddPage(child, several);
    }
    OpenStartPage();
}

void Snap2DScrollRect::AddPage(Ref<Transform> page, bool hasNeighbours) {
    Pages.push_back(page);
    // A page that scrolls by itself gets the pager to hand sideways drags to. With a single page
    // there is nothing to turn, so it is left inactive.
    if (const Ref<VerticalScrollRect> inner = page->GetComponent<VerticalScrollRect>()) {
        inner->Snap2D = this;
        inner->Active = hasNeighbours;
    }
    Paginations.push_back(Instantiate(PaginationTemplate, PaginationContainer));
}

void Snap2DScrollRect::MoveToPage(int index, bool tween) {
    if (index < 0 || index > LastPage()) return;
    RectTransform& content = *Scroll().content;
    const bool glide = tween && Object().IsActiveInHierarchy();
    if (const Ref<GridLayout> grid = content.GetComponent<GridLayout>()) {
        Columns::Of(*grid).Centre(index, content, glide);
    }
    if (const Ref<HorizontalLayout> row = content.GetComponent<HorizontalLayout>()) {
        // The first active page stands for all, so the pages of a row need equal widths to be
        // centred. The range check above ensures that there is one.
        const float width = VarnExtensions::GetActiveChild(content, 0)->GetRectTransform().Size().x;
        Columns{width, row->spacing, row->padding.left}.Centre(index, content, glide);
    }
}

void Snap2DScrollRect::Clear(bool deleteChildren) {
    if (deleteChildren) {
        VarnExtensions::DestroyAllChildren(*Scroll().content, true);
        VarnExtensions::DestroyAllChildren(*PaginationContainer, true);
    } else {
        Init();
    }
    Paginations.clear();
    Pages.clear();
}

ScrollView& Snap2DScrollRect::Scroll() const {
    return scrollRect ? *scrollRect : RequireComponent<ScrollView>();
}

void Snap2DScrollRect::OnEndDrag(const PointerEvent& event) {
    TurnPages(event.position.x - mouseDownPos.x, 1);
}

void Snap2DScrollRect::OnFirstFrame() {
    SnapPager::OnFirstFrame();
    if (viewFirst) Init();
}

void Snap2DScrollRect::OnFrame() {
    if (Use<Input>().WasKeyPressed("D")) Init();
    SnapPager::OnFrame();
}

int Snap2DScrollRect::LastPage() const {
    return VarnExtensions::ChildCountActive(*Scroll().content) - 1;
}

void Snap2DScrollRect::ShowCurrentPage() {
    for (int i = 0; i < SizeOf(Paginations); ++i) Paginations[i]->SetIsIndicator(i == CurrentPage());
    ShowButtonsFor(CurrentPage());
    MoveToPage(CurrentPage(), true);
}

float SnapGridLayoutGroupScrollRect::GapX() const {
    return GridLayoutGroup->cellSize.x + GridLayoutGroup->spacing.x;
}

float SnapGridLayoutGroupScrollRect::GapY() const {
    return GridLayoutGroup->cellSize.y + GridLayoutGroup->spacing.y;
}

void SnapGridLayoutGroupScrollRect::MoveToPage(int index, bool tween) {
    const auto exists = [lines = FullLines()](int line) { return line >= 0 && line < lines; };
    // An index without a full line falls back to the current page. If that line is gone as well,
    // the buttons are still updated but the content stays put.
    const int page = exists(index) ? index : CurrentPage();
    ShowButtonsFor(page);
    if (!exists(page)) return;

    const bool glide = tween && Object().IsActiveInHierarchy();
    if (IsHorizontal()) {
        Columns::Of(*GridLayoutGroup).Centre(page, Content(), glide);
    } else {
        MoveToRow(page, glide);
    }
}

void SnapGridLayoutGroupScrollRect::MoveToRow(int index, bool tween) const {
    RectTransform& content = Content();
    // Later rows lie further down, so the content moves up: with cells 100 high and spacing 10,
    // row 3 is at 330.
    const float y = GapY() * static_cast<float>(index);
    const float rows = InCells(y - content.AnchoredPosition().y, GridLayoutGroup->cellSize.y);
    Tweens::Kill(content);
    // Speed is a time per cell, so a larger value is slower: 330 over cells of 100 takes 3.3 times
    // Speed. Without a tween the duration is 0.
    Tweens::AnchoredMove(content, {0, y}, tween ? rows * Speed : 0).SetEase(Ease::Linear).SetSnapping();
    Log::Info("{} {}", CurrentPage(), y);
}

void SnapGridLayoutGroupScrollRect::OnEndDrag(const PointerEvent& event) {
    const Vec2 dragged = event.position - mouseDownPos;
    // Dragging up should lead forward as dragging left does, so y changes sign to suit TurnPages.
    const float distance = IsHorizontal() ? dragged.x : -dragged.y;
    // A distance of -250 with a gap of 110 is about 2.27 cells and turns 2 pages. One of -40
    // rounds to 0 and is raised to 1, so any drag beyond SnapChangeDistance turns a page.
    TurnPages(distance, std::max(RoundToInt(InCells(distance, Gap())), 1));
}

RectTransform& SnapGridLayoutGroupScrollRect::Content() const {
    return *(ScrollRect ? *ScrollRect : RequireComponent<ScrollView>()).content;
}

int SnapGridLayoutGroupScrollRect::FullLines() const {
    const int inLine = GridLayoutGroup->constraintCount;
    if (inLine < 1) throw Error("{} needs a grid with at least one cell to a line", ToText());
    // Whole-number division leaves out an unfinished last line: 11 active cells at 4 to a line
    // make 2. The check above keeps the divisor from being 0.
    return VarnExtensions::ChildCountActive(Content()) / inLine;
}

void VerticalScrollRect::SetScrollState(ScrollDirection state) {
    _scrollState = state;
    // The inner view gives up its own scrolling only while a drag belongs to the pager; the
    // undecided state leaves it on.
    _myScroll->vertical = state != ScrollDirection::Horizon;
}

void VerticalScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!Active) return;
    SetScrollState(ScrollDirection::Default);
    mouseDownPos = event.position;
}

void VerticalScrollRect::OnDrag(const PointerEvent& event) {
    if (!Active || !Snap2D) return;
    // Deciding comes first, so the very event that settles on sideways is passed to the pager's
    // scroll view as well.
    if (_scrollState == ScrollDirection::Default) DecideDirection(event);
    if (_scrollState == ScrollDirection::Horizon) Snap2D->Scroll().OnDrag(event);
}

void VerticalScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!Active) return;
    if (_scrollState == ScrollDirection::Horizon) Snap2D->OnEndDrag(event);
    SetScrollState(ScrollDirection::Default);
}

void VerticalScrollRect::OnWake() {
    _myScroll = &RequireComponent<ScrollView>();
}

void VerticalScrollRect::DecideDirection(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - mouseDownPos);
    // An axis wins only if it exceeds both the other axis and the threshold. With a threshold of
    // 10, a move of (12, 5) is sideways, (5, 12) is vertical, and (6, 8) or (12, 12) waits for the
    // next event.
    if (moved.x > std::max(moved.y, Snap2D->ScrollDirectionDistance)) {
        Snap2D->Scroll().OnBeginDrag(event);
        // The pager measures the finished drag from its own start point, and this drag began on
        // the inner view.
        Snap2D->mouseDownPos = mouseDownPos;
        SetScrollState(ScrollDirection::Horizon);
    } else if (moved.y > std::max(moved.x, Snap2D->ScrollDirectionDistance)) {
        SetScrollState(ScrollDirection::Vertical);
    }
}

}  // namespace quoits

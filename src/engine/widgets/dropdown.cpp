/*
 * Shows the chosen option and, on a click, opens a list to choose another. The list is built anew
 * each time on an overlay canvas of its own, outside the dropdown's branch, and `_list` refers to
 * it until `Close` destroys it. A click on a row closes the list and passes its index to
 * `SetValue`, which updates the caption and tells subscribers; a click elsewhere lands on the
 * clear backdrop and just closes it.
 */
#include "engine/widgets/dropdown.h"

#include "engine/reflect/describe.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"

namespace quoits {
namespace {

constexpr float kRowTextMargin = 10;

/// A new interface object that fills its parent.
RectTransform& AddRect(std::string name, Ref<Transform> parent) {
    auto& rect = SceneObject::Create(std::move(name), parent, SceneObject::Kind::Interface)
                     .RequireComponent<RectTransform>();
    rect.anchorMin = rect.sizeDelta = {0, 0};
    rect.anchorMax = {1, 1};
    return rect;
}

Button& AddFlatButton(const RectTransform& rect, Color color) {
    rect.Object().AddComponent<Image>().color = color;
    auto& button = rect.Object().AddComponent<Button>();
    button.pressedScale = 1;
    return button;
}

/// Hangs a list below `anchor`, and moves it up as far as it would leave the screen.
void HangBelow(RectTransform& list, const Rect& anchor, int rows, const Rect& screen) {
    // With the anchors at the parent's centre and the pivot at the lower left, the anchored
    // position is the list's lower left corner in the coordinates of `anchor` and `screen`.
    list.anchorMin = list.anchorMax = {0.5F, 0.5F};
    list.pivot = {0, 0};
    list.sizeDelta = {anchor.Width(), std::min(anchor.Height() * static_cast<float>(rows), screen.Height())};
    // With the anchor's lower edge at -400, 8 rows of 50 would reach down to -800; on a screen
    // that ends at -480 the list starts there instead and covers the anchor.
    list.SetAnchoredPosition({anchor.min.x, std::max(anchor.min.y - list.sizeDelta->y, screen.min.y)});
}

}  // namespace

QUOITS_TYPE(Dropdown, Clickable, options, caption, maxRowsShown, rowColor, chosenRowColor, rowTextColor);

// The initialiser of a static member may name the private `_value`; the comma runs the
// registration and leaves `true`.
const bool Dropdown::kDescribed = (kDescriptionOfDropdown.Field<&Dropdown::_value>("value"), true);

void Dropdown::SetValue(int value) {
    // The upper bound comes first, so that no options, which give -1, end at 0. With 5 options, 9
    // becomes 4 and -3 becomes 0.
    value = std::max(0, std::min(value, SizeOf(options) - 1));
    // Choosing the present value again tells nobody.
    if (std::exchange(_value, value) == value) return;
    ShowCaption();
    _changes.OnNext(value);
}

void Dropdown::Close() {
    // `_list` is cleared before the list is touched, so a nested call finds nothing left to close.
    if (const Ref<SceneObject> list = std::exchange(_list, nullptr)) {
        list->SetActive(false);
        list->Destroy();
    }
}

void Dropdown::OnFrame() {
    // Repeated each frame, so changes to `options` or `caption` show without a call to `SetValue`.
    ShowCaption();
}

void Dropdown::OnDisable() {
    Clickable::OnDisable();
    Close();
}

void Dropdown::OnClicked() {
    // Keeps a second click from leaving an earlier list behind.
    Close();
    RectTransform& screen = AddRect(ObjectName() + " list", nullptr);
    _list = &screen.Object();
    // Must come before `screen.Place()` is read below, as the canvas is what gives this parentless
    // rectangle its place and size.
    _list->AddComponent<Canvas>().sortingLayer = SortingLayer::Overlay;
    _list->AddComponent<GraphicRaycaster>();
    // Created before the view, so that in tree order the list is drawn over it.
    Own(AddFlatButton(AddRect("Outside", &screen), kClear).OnClick().Subscribe([this] { Close(); }));

    const Placement own = GetTransform().Place();
    // Goes through world space because the dropdown's own canvas may have another scale; the
    // bounds make an upright box even of a rotated dropdown.
    const Rect anchor = (screen.Place().toWorld.Inverse() * own.toWorld).Bounds(own.rect);
    RectTransform& view = AddRect("View", &screen);
    HangBelow(view, anchor, std::min(SizeOf(options), maxRowsShown), screen.LocalRect());
    view.Object().AddComponent<ClipRect>();

    RectTransform& content = AddRect("Rows", &view);
    // The pivot at the top lets the content grow downwards as rows are fitted.
    content.pivot = {0.5F, 1};
    for (int index = 0; index < SizeOf(options); ++index) AddRow(content, index);
    auto& rows = content.Object().AddComponent<GridLayout>();
    rows.cellSize = anchor.Size();
    rows.fitContent = true;
    // Arranged at once, so the content has its height before it is scrolled to the chosen row.
    rows.Arrange();

    auto& scroll = view.Object().AddComponent<ScrollView>();
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movement = ScrollMovement::Clamped;
    // The chosen row goes to the top, or as near as the end of the list allows.
    content.SetAnchoredPosition({0, anchor.Height() * static_cast<float>(_value)});
}

void Dropdown::AddRow(RectTransform& content, int index) {
    RectTransform& row = AddRect(options[index], &content);
    Own(AddFlatButton(row, index == _value ? chosenRowColor : rowColor).OnClick().Subscribe([this, index] {
        // Closed first, so subscribers to the change run with no list open.
        Close();
        SetValue(index);
    }));

    RectTransform& text = AddRect("Text", &row);
    // The text fills the row, so -20 leaves 10 free on either side.
    text.sizeDelta.Change().x = -2 * kRowTextMargin;
    auto& label = text.Object().AddComponent<Label>();
    label.text = options[index];
    label.color = rowTextColor;
    label.alignment = Alignment::Left;
    label.shrinkToFit = true;
    if (caption) {
        label.font = caption->font;
        label.fontSize = caption->fontSize;
    }
}

void Dropdown::ShowCaption() {
    // An index outside the options, as with an empty list, shows blank text.
    if (caption) caption->text = HasIndex(options, _value) ? options[_value] : std::string();
}

}  // namespace quoits

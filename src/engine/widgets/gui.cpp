/*
 * Places, answers and draws controls that are described anew in every frame. `GuiPanel::Refresh`
 * resets the layout with `Begin` and runs `OnGui`, whose calls take rectangles from `NextRect` and
 * fill slots through `Add`. `Draw` and `TakesPointerAt` read those slots afterwards, so they show
 * what the last `Refresh` left. Controls have no identity: a button or field knows that it was
 * pressed by the place of the last press alone.
 */
#include "engine/widgets/gui.h"

#include <cctype>

#include "engine/base/activity.h"
#include "engine/base/error.h"
#include "engine/ports/display.h"
#include "engine/ports/input.h"
#include "engine/reflect/describe.h"
#include "engine/scene/roster.h"
#include "engine/widgets/label.h"

namespace quoits {
namespace {

constexpr float kGap = 2;
constexpr float kLinesToANotch = 3;

/// Between counting from the top and from the bottom of the screen.
Vec2 Flipped(Vec2 point) {
    // Its own inverse, so it serves both directions: on a screen 600 high, y 100 becomes 500 and
    // 500 becomes 100.
    return {point.x, static_cast<float>(ScreenSize().y) - point.y};
}

Rect Flipped(const Rect& rect) {
    // Flipping turns the lower edge into the upper one, so the y values trade places to keep `min`
    // below `max`.
    return {Flipped({rect.min.x, rect.max.y}), Flipped({rect.max.x, rect.min.y})};
}

void TypeKey(std::string& text, const std::string& key) {
    // In UTF-8 the bytes 10xxxxxx continue a character. They go first and the leading byte last,
    // so one Backspace removes a whole character.
    if (key == "Backspace") {
        while (text.size() > 1 && (text.back() & 0xC0) == 0x80) text.pop_back();
        if (!text.empty()) text.pop_back();
    } else if (key == "Space") {
        text += ' ';
    } else if (key.size() == 1) {
        // `tolower` is undefined for negative values, hence the unsigned cast. Other keys with
        // longer names type nothing.
        text += static_cast<char>(std::tolower(static_cast<unsigned char>(key.front())));
    }
}

}  // namespace

QUOITS_TYPE(GuiStyle, void, fontSize, textColor, background, alignment, wordWrap, padding);
QUOITS_TYPE(GuiSkin, void, label, button, textField, textArea);
QUOITS_TYPE(GuiPanel, Drawable);

void Gui::Row(int controls) {
    // At least 1, because `NextRect` divides the screen's width by it.
    _columns = std::max(controls, 1);
}

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    Add(rect, text, style).takesPointer = false;
}

void Gui::Label(std::string_view text, const GuiStyle& style, GuiLimits limits) {
    AddLine(text, style, limits).takesPointer = false;
}

bool Gui::Button(std::string_view text, const GuiStyle& style, GuiLimits limits) {
    Control& button = AddLine(text, style, limits);
    // Both the press and the present pointer must be inside, so sliding off before the release
    // avoids the click.
    if (!WasPressedIn(button.rect) || !button.rect.Contains(_pointer)) return false;
    if (Use<Input>().IsHeld()) button.style.background = Lerp(style.background, kWhite, 0.25F);
    return Use<Input>().WasReleased();
}

std::string Gui::TextField(std::string text, const GuiStyle& style, GuiLimits limits) {
    Control& field = AddLine(text, style, limits);
    // The last press is remembered after its release, which is what keeps the field typing until a
    // press lands elsewhere.
    if (!WasPressedIn(field.rect)) return text;
    field.style.background = Lerp(style.background, kWhite, 0.15F);
    for (const std::string& key : Use<Input>().PressedKeys()) TypeKey(text, key);
    return text;
}

Vec2 Gui::ScrollText(Vec2 scroll, std::string_view text, const GuiStyle& style, GuiLimits limits) {
    Control& area = Add(NextRect(static_cast<float>(ScreenSize().y) - _lineTop, limits), text, style);
    const Input& input = Use<Input>();
    // The frame of the press is left out: its delta leads from wherever the pointer was before,
    // which may be far away on a touch screen.
    if (input.IsHeld() && !input.WasPressed() && WasPressedIn(area.rect)) scroll.y -= _pointerDelta.y;
    if (area.rect.Contains(_pointer)) scroll.y -= input.Wheel().y * kLinesToANotch * style.fontSize;
    // Zero is applied last, for texts shorter than their box. A text of 300 in a box of 200
    // scrolls within 0..100; one of 150 gives -50 and then 0.
    area.scroll = std::max(0.0F, std::min(scroll.y, area.text.Size().y - area.text.Settings().box.y));
    return {scroll.x, area.scroll};
}

void Gui::Begin() {
    _count = _column = 0;
    _columns = 1;
    _lineTop = _lineHeight = 0;
    const Vec2 pointer = Flipped(Use<Input>().PointerPosition());
    _pointerDelta = pointer - std::exchange(_pointer, pointer);
    if (Use<Input>().WasPressed()) _lastPress = pointer;
}

Rect Gui::NextRect(float height, GuiLimits limits) {
    const float share = static_cast<float>(ScreenSize().x) / static_cast<float>(_columns);
    const Vec2 corner{share * static_cast<float>(_column), _lineTop};
    // The last column needs no gap after it: three columns on a width of 600 are 198, 198 and 200
    // wide.
    const Vec2 size{std::min(share - (_column + 1 < _columns ? kGap : 0), limits.maxWidth),
                    std::max(height, limits.minHeight)};
    _lineHeight = std::max(_lineHeight, size.y);
    // A full line moves the next one down by its tallest control, and ends the effect of `Row`.
    if (++_column >= _columns) {
        _lineTop += std::exchange(_lineHeight, 0) + kGap;
        _column = 0;
        _columns = 1;
    }
    return {corner, corner + size};
}

Gui::Control& Gui::Add(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // Growing the vector may move the controls, so a reference from an earlier call must not be
    // used after this one.
    if (_count == SizeOf(_controls)) _controls.emplace_back();
    Control& control = _controls[_count++];
    control.rect = rect;
    control.style = style;
    control.scroll = 0;
    control.takesPointer = true;
    control.text.Update(text, {.size = style.fontSize,
                               .box = rect.Size() - 2 * style.padding,
                               .alignment = style.alignment,
                               .wrap = style.wordWrap});
    return control;
}

Gui::Control& Gui::AddLine(std::string_view text, const GuiStyle& style, GuiLimits limits) {
    return Add(NextRect(Font().LineHeight() * style.fontSize + 2 * style.padding, limits), text, style);
}

bool Gui::WasPressedIn(const Rect& rect) const {
    return _lastPress && rect.Contains(*_lastPress);
}

GuiPanel::GuiPanel() {
    sortingLayer = SortingLayer::Overlay;
    sortingOrder = std::numeric_limits<int>::max();
    Roster<GuiPanel>::Enter(*this);
}

void GuiPanel::Refresh() {
    _gui.Begin();
    OnGui(_gui);
    // Built anew each frame, a panel may show something else without a word.
    Activity::Note();
}

bool GuiPanel::TakesPointerAt(Vec2 screenPoint) const {
    // Slots past `_count` are left from a frame with more controls and must not catch the pointer.
    return std::ranges::any_of(std::span(_gui._controls).first(_gui._count),
                               [&](const Gui::Control& control) {
                                   return control.takesPointer && control.rect.Contains(Flipped(screenPoint));
                               });
}

void GuiPanel::Draw(DrawList& list, const Affine& /*worldToScreen*/) {
    for (const Gui::Control& control : std::span(_gui._controls).first(_gui._count)) {
        const GuiStyle& style = control.style;
        const Rect rect = Flipped(control.rect);
        list.AddSolid({.color = style.background}, rect);
        // Here y points up, so adding `scroll` moves the text up; the clip hides what leaves the
        // rectangle.
        AddText(list,
                {.color = style.textColor, .clip = control.takesPointer ? std::optional(rect) : std::nullopt},
                control.text, {rect.min.x + style.padding, rect.max.y - style.padding + control.scroll});
    }
}

}  // namespace quoits

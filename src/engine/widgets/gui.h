#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

// Controls that code calls for anew in every frame, for debug overlays. Lengths are screen pixels, and here
// they count from the top left, with y down.

namespace quoits {

struct GuiStyle {
    float fontSize = 16;
    Color textColor = kWhite;
    Color background = kClear;
    Alignment alignment = Alignment::TopLeft;
    bool wordWrap = false;
    /// Between the text and each side.
    float padding = 0;
};

struct GuiSkin {
    GuiStyle label{.alignment = Alignment::Left, .padding = 4};
    GuiStyle button{.background = {0.2F, 0.2F, 0.25F, 0.95F}, .alignment = Alignment::Center, .padding = 6};
    GuiStyle textField{.background = {0, 0, 0, 0.8F}, .alignment = Alignment::Left, .padding = 4};
    GuiStyle textArea{.background = {0, 0, 0, 0.8F}, .wordWrap = true, .padding = 4};
};

struct GuiLimits {
    float minHeight = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
};

/// The controls of one panel. They stand below each other from the top of the screen, each as wide as it may
/// be, and all but labels keep the pointer from the canvases behind them.
class Gui {
public:
    /// The next `controls` share one line in equal parts.
    void Row(int controls);

    /// Stands at `rect`, apart from the others.
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
    void Label(std::string_view text, const GuiStyle& style, GuiLimits limits = {});
    /// Whether it was clicked in this frame.
    bool Button(std::string_view text, const GuiStyle& style, GuiLimits limits = {});
    /// The text after this frame's keys, which it takes from a click on it until a click elsewhere.
    std::string TextField(std::string text, const GuiStyle& style, GuiLimits limits = {});
    /// A read-only text in the rest of the screen, moved up by `scroll.y`. Gives `scroll` as dragging and the
    /// wheel have changed it, held within the text.
    Vec2 ScrollText(Vec2 scroll, std::string_view text, const GuiStyle& style, GuiLimits limits = {});

private:
    friend class GuiPanel;

    struct Control {
        Rect rect;
        GuiStyle style;
        TextLayout text;
        float scroll = 0;
        bool takesPointer = false;
    };

    void Begin();
    Rect NextRect(float height, GuiLimits limits);
    Control& Add(const Rect& rect, std::string_view text, const GuiStyle& style);
    Control& AddLine(std::string_view text, const GuiStyle& style, GuiLimits limits);
    bool WasPressedIn(const Rect& rect) const;

    /// Kept from frame to frame for their layouts; the first `_count` are this frame's.
    std::vector<Control> _controls;
    int _count = 0;
    float _lineTop = 0;
    float _lineHeight = 0;
    int _columns = 1;
    int _column = 0;
    Vec2 _pointer;
    Vec2 _pointerDelta;
    std::optional<Vec2> _lastPress;
};

/// A component that shows such controls, in front of every canvas.
class GuiPanel : public Drawable {
public:
    GuiPanel();

    /// For the engine: runs `OnGui`.
    void Refresh();
    /// `screenPoint` counts from the bottom left, as the pointer does.
    bool TakesPointerAt(Vec2 screenPoint) const;
    void Draw(DrawList& list, const Affine& worldToScreen) final;

protected:
    /// Once a frame while it is running, also while the application is paused.
    virtual void OnGui(Gui& gui) = 0;

private:
    Gui _gui;
};

}  // namespace quoits

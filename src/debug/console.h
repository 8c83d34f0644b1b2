#pragma once

#include <optional>
#include <stack>
#include <string>
#include <string_view>

#include "engine/ports/display.h"
#include "engine/render/texture.h"
#include "engine/widgets/gui.h"
#include "foundation/ui_debug_log.h"

namespace quoits {

/// The base of a menu of debug controls, which it sizes for the screen as that is when they are first used.
class ConsoleBase : public GuiPanel {
public:
    static constexpr float DpiScalingFactor = 160;

    /// Without one, the usual skin with yellow text areas.
    std::optional<GuiSkin> GUISkin;

    /// The class names of the menus that `GoBack` returns to.
    static std::stack<std::string>& MenuStack() { return *menuStack; }

    const std::string& Status() const { return status; }
    void SetStatus(std::string value) { status = std::move(value); }
    const std::string& LastResponse() const { return lastResponse; }
    void SetLastResponse(std::string value) { lastResponse = std::move(value); }
    Vec2 ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(Vec2 value) { scrollPosition = value; }

    float ScaleFactor();
    int FontSize();
    GuiStyle TextStyle();
    GuiStyle ButtonStyle() { return Sized(Skin().button); }
    GuiStyle TextInputStyle() { return Sized(Skin().textField); }
    GuiStyle LabelStyle() { return Sized(Skin().label); }

    /// Whether it was clicked.
    bool Button(Gui& gui, std::string_view label);
    /// Gives the text as it has been edited.
    std::string LabelAndTextField(Gui& gui, std::string_view label, std::string text);
    static bool IsHorizontalLayout();

    /// Each menu has a scene to itself, named after its class; the new one takes the place of this one's.
    void SwitchMenu(const Type& menuClass) const;
    /// Does nothing in the first menu.
    void GoBack() const;

    Texture LastResponseTexture;

protected:
    struct Metrics {
        int ButtonHeight = ScreenSize().y / 40;
        int MainWindowWidth = ScreenSize().x;
        int MainWindowFullWidth = ScreenSize().x;
        int MarginFix = 0;
    };

    static const Metrics& ScreenMetrics();

private:
    GuiSkin Skin() const { return GUISkin.value_or(GuiSkin()); }
    GuiStyle Sized(GuiStyle style);
    std::string MenuName() const;
    void ReplaceWith(const std::string& menu) const;

    static inline Static<std::stack<std::string>> menuStack;

    std::string status = "Ready";
    std::string lastResponse;
    Vec2 scrollPosition;
    std::optional<float> scaleFactor;
};

/// A log that covers the screen while it is shown.
class OnScreenDebugLog final : public ConsoleBase {
public:
    static inline Ref<OnScreenDebugLog> Instance;

    bool IsInstance = false;
    bool IsShow = false;
    /// Whether it offers a button to show it while it is hidden.
    bool ShowButton = false;

    /// Also writes to `UIDebugLog`.
    static void Log(std::string_view message);
    static void Clear(std::string_view unused = {});
    /// Or hides it, if it is shown.
    static void Show();
    static std::string Text() { return events->Joined(); }

private:
    void OnWake() override { Instance = this; }
    void OnGui(Gui& gui) override;

    static bool HasInstance();

    static inline Static<RecentLines> events;
};

}  // namespace quoits

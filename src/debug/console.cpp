/*
 * Draws debug menus and an on-screen log, and moves between menus. Styles are copied from the skin
 * and given a font size that follows the screen's density. A menu switch replaces one scene with
 * another, so the names to go back to are kept in a static stack that all menus share.
 */
#include "debug/console.h"

#include "engine/base/type_name.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"

namespace quoits {
namespace {

// At 160 dots per inch.
constexpr float kFontSize = 16;
constexpr float kLabelWidth = 200;

constexpr float kTextPadding = 10;
constexpr Color kYellow{1, 0.92F, 0, 1};

}  // namespace

QUOITS_TYPE(ConsoleBase, GuiPanel, GUISkin);
QUOITS_TYPE(OnScreenDebugLog, ConsoleBase, IsInstance, IsShow, ShowButton);

const ConsoleBase::Metrics& ConsoleBase::ScreenMetrics() {
    // Made on the first call and shared by all menus, so a later change of screen size does not
    // reach it.
    static Static<Metrics> metrics;
    return *metrics;
}

float ConsoleBase::ScaleFactor() {
    // Read once for each menu. A screen of 320 dots per inch gives 2.
    if (!scaleFactor) scaleFactor = Use<Display>().DotsPerInch() / DpiScalingFactor;
    return *scaleFactor;
}

int ConsoleBase::FontSize() {
    // Rounds before truncating: at 165 dots per inch the size is 16.5, which becomes 17 and not
    // 16.
    return TruncateToInt(std::round(kFontSize * ScaleFactor()));
}

GuiStyle ConsoleBase::Sized(GuiStyle style) {
    style.fontSize = static_cast<float>(FontSize());
    return style;
}

GuiStyle ConsoleBase::TextStyle() {
    GuiStyle style = Sized(Skin().textArea);
    if (!GUISkin) style.textColor = kYellow;
    style.alignment = Alignment::TopLeft;
    style.wordWrap = true;
    style.padding = kTextPadding;
    return style;
}

bool ConsoleBase::Button(Gui& gui, std::string_view label) {
    return gui.Button(label, ButtonStyle(),
                      {.minHeight = static_cast<float>(ScreenMetrics().ButtonHeight) * ScaleFactor(),
                       .maxWidth = static_cast<float>(ScreenMetrics().MainWindowFullWidth)});
}

// The edited text is only returned, so the caller must store it and pass it in next time.
std::string ConsoleBase::LabelAndTextField(Gui& gui, std::string_view label, std::string text) {
    gui.Row(2);
    gui.Label(label, LabelStyle(), {.maxWidth = kLabelWidth * ScaleFactor()});
    return gui.TextField(std::move(text), TextInputStyle());
}

bool ConsoleBase::IsHorizontalLayout() {
    return ScreenSize().x > ScreenSize().y;
}

void ConsoleBase::SwitchMenu(const Type& menuClass) const {
    ReplaceWith(menuClass.name);
    menuStack->push(MenuName());
}

void ConsoleBase::GoBack() const {
    if (menuStack->empty()) return;
    ReplaceWith(menuStack->top());
    // `ReplaceWith` holds a reference to the top name, so the pop has to come after it.
    menuStack->pop();
}

std::string ConsoleBase::MenuName() const {
    // `typeid` of the object gives the derived class, so each menu finds its own scene's name.
    return TypeName(typeid(*this));
}

void ConsoleBase::ReplaceWith(const std::string& menu) const {
    Scenes::Load(menu);
    Scenes::Unload(MenuName());
}

bool OnScreenDebugLog::HasInstance() {
    if (!Instance) UIDebugLog::Log("Please set a Instance");
    return bool(Instance);
}

void OnScreenDebugLog::Log(std::string_view message) {
    UIDebugLog::Log(message);
    // The message has already gone to `UIDebugLog`; the on-screen lines get it only when there is
    // an instance.
    if (HasInstance()) events->Add(message);
}

void OnScreenDebugLog::Clear(std::string_view /*unused*/) {
    if (HasInstance()) events->Clear();
}

void OnScreenDebugLog::Show() {
    if (HasInstance()) Instance->IsShow = !Instance->IsShow;
}

void OnScreenDebugLog::OnGui(Gui& gui) {
    if (!IsShow) {
        // When `ShowButton` is false the button is not even drawn, and `IsShow` has to be set from
        // elsewhere, such as by `Show`.
        IsShow = ShowButton && Button(gui, "Show");
        return;
    }
    gui.Row(2);
    if (Button(gui, "Clear")) Clear();
    if (Button(gui, "Close")) IsShow = false;
    gui.Row(2);
    Button(gui, "Refresh Banner");
    Button(gui, "Load Interstitial");
    Button(gui, "Show Interstitial");
    SetScrollPosition(gui.ScrollText(ScrollPosition(), Text(), TextStyle(),
                                     {.maxWidth = static_cast<float>(ScreenMetrics().MainWindowWidth)}));
}

}  // namespace quoits

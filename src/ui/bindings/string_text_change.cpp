/*
 * Puts one or two texts into the display format, then applies upper case and tag removal and
 * writes the result to a label.
 */
#include "ui/bindings/string_text_change.h"

#include "engine/reflect/describe.h"
#include "engine/text/format.h"
#include "engine/widgets/label.h"

namespace quoits {
namespace {

// Typed to pick the overload with one text, since the bare name OnChanged would be ambiguous as a
// template argument.
constexpr void (BindingToStringTextChange::*kShowOneText)(const std::string&) =
    &BindingToStringTextChange::OnChanged;

}  // namespace

QUOITS_TYPE(BindingToStringTextChange, Component, DisplayFormat, UpperCase, RemoveHtmlTag)
    .Operation<kShowOneText>("OnChanged");

void BindingToStringTextChange::OnChanged(const std::string& text) {
    Show(FormatText(CheckedFormat(), {text}));
}

void BindingToStringTextChange::OnChanged(const std::string& first, const std::string& second) {
    Show(FormatText(CheckedFormat(), {first, second}));
}

std::string BindingToStringTextChange::GetText(std::string_view text) const {
    return RemoveHtmlTag ? RemoveTags(text) : std::string(text);
}

const std::string& BindingToStringTextChange::CheckedFormat() {
    constexpr std::string_view kBare = "{0}";
    // Looks for the exact "{0}", so a format with only "{1}" is replaced too. The field itself is
    // overwritten, and an empty one without a log entry.
    if (DisplayFormat.find(kBare) == std::string::npos) {
        if (!DisplayFormat.empty()) Log::Info("DisplayFormat is not valid");
        DisplayFormat = kBare;
    }
    return DisplayFormat;
}

void BindingToStringTextChange::Show(const std::string& text) const {
    Ref<BaseLabel> label = GetComponent<StyledLabel>();
    if (!label) label = GetComponent<Label>();
    if (!label) return Log::Info("not found text");
    // Works on the formatted text, so "Hi {0}" with "bob" becomes "HI BOB".
    label->text = GetText(UpperCase ? ToUpper(text) : text);
}

}  // namespace quoits

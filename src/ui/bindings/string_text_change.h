#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quoits {

/// Formats texts into its object's styled label or, without one, its plain label.
class BindingToStringTextChange : public Component {
public:
    /// One without "{0}" is replaced by that on first use.
    std::string DisplayFormat = "{0}";
    bool UpperCase = false;
    bool RemoveHtmlTag = false;

    void OnChanged(const std::string& text);
    /// The two texts are "{0}" and "{1}".
    void OnChanged(const std::string& first, const std::string& second);

    /// The text without its tags, if `RemoveHtmlTag` asks for that.
    std::string GetText(std::string_view text) const;

private:
    const std::string& CheckedFormat();
    void Show(const std::string& text) const;
};

}  // namespace quoits

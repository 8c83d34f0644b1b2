#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"

namespace quoits {

class BaseLabel;

/// A choice among texts. A click opens a scrolling list in front of everything, whose rows are as large as
/// the drop-down itself and are named after their options; a click anywhere else closes it.
class Dropdown final : public Clickable {
public:
    std::vector<std::string> options;
    /// Optional: shows the chosen option, and lends the list its font and size.
    Ref<BaseLabel> caption;
    int maxRowsShown = 6;
    Color rowColor = kWhite;
    Color chosenRowColor{0.8F, 0.88F, 1, 1};
    Color rowTextColor{0.1F, 0.1F, 0.15F, 1};

    /// The index of the chosen option; a scene sets it as "value".
    int Value() const { return _value; }
    /// Holds `value` within the options, and announces a change.
    void SetValue(int value);
    Observable<int> OnValueChanged() const { return _changes; }

    bool IsOpen() const { return static_cast<bool>(_list); }
    void Close();

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnClicked() override;

    void AddRow(RectTransform& content, int index);
    void ShowCaption();

    int _value = 0;
    Subject<int> _changes;
    Ref<SceneObject> _list;

    static const bool kDescribed;
};

}  // namespace quoits

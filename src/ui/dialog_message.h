#pragma once

#include <string>
#include <vector>

#include "ui/dialog_view.h"

namespace quoits {

class BaseToggleBindingAction;
class StyledLabel;

class ButtonWithText final : public Component {
public:
    Ref<StyledLabel> Text;
    Ref<quoits::Button> Button;
    std::vector<Ref<BaseToggleBindingAction>> InteractableBindings;
};

/// A text with no button, with one, or with Yes and No. Any of the actions may be empty.
class DialogMessage final : public DialogView {
public:
    Ref<StyledLabel> TxtMessage;
    Ref<ButtonWithText> BtnMessageOK;
    Ref<Button> BtnMessageYes;
    Ref<Button> BtnMessageNo;

    using DialogView::Show;
    void Show(const std::string& message);
    /// The dialogs close after the action, so one that the action shows is closed too.
    void Show(const std::string& message, Action onClickOk, const std::string& buttonText);
    /// The dialogs close before the action.
    void Show(const std::string& message, Action onClickYes, Action onClickNo);

private:
    void Offer(Button& button, Action first, Action second);
    Action Closing() const;
};

}  // namespace quoits

/*
 * Shows a text with no button, with one, or with Yes and No, by building the overloads on each
 * other. The plain Show opens the dialog and switches the three buttons off, and the other two
 * then turn on what they need. Offer runs two actions in the order given, so the place of Closing
 * decides whether the dialogs shut before or after the caller's action.
 */
#include "ui/dialog_message.h"

#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

QUOITS_TYPE(ButtonWithText, Component, Text, Button, InteractableBindings);
QUOITS_TYPE(DialogMessage, DialogView, TxtMessage, BtnMessageOK, BtnMessageYes, BtnMessageNo);

void DialogMessage::Show(const std::string& message) {
    DialogView::Show();
    TxtMessage->text = message;
    BtnMessageOK->SetActive(false);
    BtnMessageYes->SetActive(false);
    BtnMessageNo->SetActive(false);
}

void DialogMessage::Show(const std::string& message, Action onClickOk, const std::string& buttonText) {
    Show(message);
    BtnMessageOK->SetActive(true);
    BtnMessageOK->Text->text = buttonText;
    Offer(*BtnMessageOK->Button, std::move(onClickOk), Closing());
}

void DialogMessage::Show(const std::string& message, Action onClickYes, Action onClickNo) {
    Show(message);
    Offer(*BtnMessageYes, Closing(), std::move(onClickYes));
    Offer(*BtnMessageNo, Closing(), std::move(onClickNo));
}

void DialogMessage::Offer(Button& button, Action first, Action second) {
    button.SetActive(true);
    // The dialog is reused for each message, so without this a click would also run the actions of
    // earlier ones.
    button.RemoveAllListeners();
    Own(button.OnClick().Subscribe([first = std::move(first), second = std::move(second)] {
        if (first) first();
        if (second) second();
    }));
}

Action DialogMessage::Closing() const {
    return [parent = Parent] { parent->CloseAll(); };
}

}  // namespace quoits

/*
 * Opens the shell's dialogs on request and keeps the blockUi object and the _onAnyShow flag in
 * step with them. Registration files the dialogs below the container by class, and the request
 * methods fetch theirs from that index by type. The dialog's own Show then calls back through its
 * parent: CloseAll comes first and clears the blocker and the flag, OnShow follows and sets them
 * again. Swapping these two would leave a dialog open with the blocker off.
 */
#include "ui/dialog_controller.h"

#include "data/player_data.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/canvas.h"
#include "ui/dialog_add_currency.h"
#include "ui/dialog_message.h"
#include "ui/popup_message.h"
#include "ui/reward_dialogs.h"
#include "ui/screen_root.h"

namespace quoits {
namespace {

void AcceptOffer() {
    RxAudioManager::AudioClickButton();
    Log::Info("Show shop iap dialog");
}

}  // namespace

QUOITS_TYPE(MyDialogController, DialogParent, dialogContainer, blockUi)
    .Operation<&MyDialogController::NotEnoughGold>("NotEnoughGold")
    .Operation<&MyDialogController::NotEnoughGem>("NotEnoughGem")
    .Operation<&MyDialogController::NotEnoughEnergy>("NotEnoughEnergy")
    .Operation<&MyDialogController::NotEnoughPlanePiece>("NotEnoughPlanePiece")
    .Operation<&MyDialogController::NotEnoughSupportPiece>("NotEnoughSupportPiece");

void MyDialogController::Register() {
    DialogParent::Register();
    // This already works before the first frame, because the base class looks its dialogs up on
    // first use.
    CloseAll();
    SetActive(true);
    // CloseAll has just switched the dialogs off, so a search for active objects alone would miss
    // them.
    for (const Ref<DialogView>& dialog :
         dialogContainer->Object().GetComponentsInChildren<DialogView>(Search::IncludeInactive)) {
        _screenContainer.Enter(dialog);
    }
}

Ref<DialogView> MyDialogController::GetScreen(const std::type_info& type) {
    // On a canvas that starts switched off, the first dialog is asked for before the controller has woken.
    CheckRegister();
    return _screenContainer.Require(type);
}

// The base hides the dialogs, then OnItemClose resets the blocker and the flag. Calling it with
// nothing open only repeats that reset.
void MyDialogController::CloseAll() {
    DialogParent::CloseAll();
    OnItemClose();
}

void MyDialogController::OnItemClose() {
    blockUi->SetActive(false);
    _onAnyShow = false;
}

void MyDialogController::OnShow() {
    // A dialog switches itself on right after this call, so the canvas above it has to be active
    // by now.
    ScreenRoot::Instance->canvas->SetActive(true);
    blockUi->SetActive(true);
    _onAnyShow = true;
}

void MyDialogController::ShowReward(const ClaimedProduct& product, bool doubled) {
    GetScreen<DialogReward>()->Show(product, doubled);
}

void MyDialogController::ShowReward(const std::vector<ClaimedProduct>& products, bool doubled) {
    // A single currency product goes to the counting dialog; an empty list, several products or
    // one of another kind go to the list dialog. The size test stands first, so front() is not
    // called on an empty vector.
    if (products.size() != 1 || !products.front().IsCurrency()) {
        GetScreen<DialogRewards>()->Show(products, doubled);
        return;
    }
    // Found first: a reward must not be taken back when there is no dialog to grant it again.
    const Ref<DialogAddCurrency> counter = GetScreen<DialogAddCurrency>();
    // This must precede Show, so that the amount is off the balance when the dialog grants it
    // again.
    PlayerData().Claim(products.front().ReverseQuantity(), false, false);
    counter->Show(products.front());
}

// Being no template, this keeps DialogAddCurrency out of the header, where ShowAddCurrency passes
// its first product on as a plain Product.
void MyDialogController::CountIn(const Product& product) {
    GetScreen<DialogAddCurrency>()->Show(product);
}

void MyDialogController::ShowMessage(const std::string& message) {
    GetScreen<DialogMessage>()->Show(message);
}

void MyDialogController::ShowMessage(const std::string& message, Action onClickOk,
                                     const std::string& buttonText) {
    GetScreen<DialogMessage>()->Show(message, std::move(onClickOk), buttonText);
}

void MyDialogController::ShowMessage(const std::string& message, Action onClickYes, Action onClickNo) {
    GetScreen<DialogMessage>()->Show(message, std::move(onClickYes), std::move(onClickNo));
}

void MyDialogController::ShowNotEnough(const Product& product) {
    switch (product.quantity) {
        case Quantity::Medal: ScreenRoot::Instance->popupMessage->ShowMessage("Not enough ticket"); break;
        case Quantity::RequiredAction: LogError("event cannot be price"); break;
        // For a condition, index holds the difficulty mode and amount the stage: index 1 with
        // amount 12 asks for Normal in stage 12. Conditions other than FinishStage raise an error.
        case Quantity::Condition:
            if (product.Condition() != ProductCondition::FinishStage) {
                throw ArgumentOutOfRangeError("condition", EnumName(product.Condition()));
            }
            ShowNotEnough(static_cast<DifficultyMode>(product.index), product.amount);
            break;
        default: break;
    }
}

void MyDialogController::ShowNotEnough(DifficultyMode difficultyMode, int stage) {
    ShowMessage(fmt::format("You need complete mode {0} in stage {1} to unlock or you can buy now.",
                            EnumName(difficultyMode), stage),
                [self = Ref(this)] {
                    self->CloseAll();
                    RxAudioManager::AudioClickButton();
                });
}

void MyDialogController::NotEnoughGold() {
    ShowMessage("You don't have enough Gold. Do you want to buy more?", [self = Ref(this)] {
        self->CloseAll();
        AcceptOffer();
    });
}

// The action closes nothing itself; the OK button of the message dialog does so after running it.
// The same goes for the two offers below.
void MyDialogController::NotEnoughGem() {
    ShowMessage("You don't have enough gem. Do you want to buy more?", AcceptOffer);
}

void MyDialogController::NotEnoughEnergy() {
    ShowMessage("You don't have enough energy. Do you want to buy more?", AcceptOffer);
}

void MyDialogController::NotEnoughPlanePiece() {
    ShowMessage("You don't have enough card to upgrade. Do you want to buy more?", AcceptOffer);
}

}  // namespace quoits

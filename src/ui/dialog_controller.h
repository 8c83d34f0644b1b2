#pragma once

#include <concepts>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/locators.h"
#include "data/product.h"
#include "engine/base/error.h"
#include "ui/dialog_view.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(DifficultyMode, Easy, Normal, Hard)

/// The shell's dialogs, by what they are for. There is no queue: a dialog replaces the one before it.
class MyDialogController final : public DialogParent {
public:
    /// Holds one dialog of each class. It must lie below the controller.
    Ref<Transform> dialogContainer;
    Ref<SceneObject> blockUi;

    bool OnAnyShow() const { return _onAnyShow; }

    /// The dialog of exactly that class; raises `MissingKeyError` without one.
    template <std::derived_from<DialogView> T>
    Ref<T> GetScreen() {
        return GetScreen(typeid(T)).template As<T>();
    }

    /// Shows what the player has been granted already.
    void ShowReward(const ClaimedProduct& product, bool doubled);
    /// Gold or gems alone are taken back, to be counted into the balance before the player's eyes.
    void ShowReward(const std::vector<ClaimedProduct>& products, bool doubled);
    /// Grants the first of `products` while it counts.
    template <std::derived_from<Product> T>
    void ShowAddCurrency(const std::vector<T>& products) {
        CountIn(At(products, 0));
    }

    /// Without a button.
    void ShowMessage(const std::string& message);
    void ShowMessage(const std::string& message, Action onClickOk, const std::string& buttonText = "OK");
    void ShowMessage(const std::string& message, Action onClickYes, Action onClickNo);

    /// Explains a price that cannot be paid, if it is a medal or a stage to finish.
    void ShowNotEnough(const Product& product);
    void ShowNotEnough(DifficultyMode difficultyMode, int stage);
    void ShowNotEnough(Quantity /*currency*/) {}

    // Offers of what the player lacks, for a scene to bind.
    void NotEnoughGold();
    void NotEnoughGem();
    void NotEnoughEnergy();
    void NotEnoughPlanePiece();
    void NotEnoughSupportPiece() { NotEnoughPlanePiece(); }

    void CloseAll() override;
    void OnItemClose() override;
    void OnShow() override;

private:
    void Register() override;
    Ref<DialogView> GetScreen(const std::type_info& type);
    void CountIn(const Product& product);

    detail::ByClass<DialogView> _screenContainer;
    bool _onAnyShow = false;
};

}  // namespace quoits

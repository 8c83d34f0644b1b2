#pragma once

#include <memory>
#include <vector>

#include "data/product.h"
#include "ui/dialog_view.h"

namespace quoits {

class QuantityImageView;
class RewardView;
class StyledLabel;
template <class T>
class TemplateParent;

class DialogReward final : public DialogView {
public:
    Ref<quoits::RewardView> RewardView;
    Ref<Button> BtnMessageOK;

    using DialogView::Show;
    void Show(const Product& product, bool doubled);

private:
    void Register() override;
};

class DialogRewards final : public DialogView {
public:
    /// The views that stand here are used before any is made from `RewardTemplate`.
    Ref<Transform> ParentViews;
    Ref<RewardView> RewardTemplate;
    Ref<Button> BtnMessageOk;

    using DialogView::Show;
    /// A subscription among them is left out.
    void Show(const std::vector<ClaimedProduct>& products, bool doubled);

private:
    void Register() override;

    std::shared_ptr<TemplateParent<RewardView>> _parent;
};

/// Says what a kind of reward is.
class DialogQuantityPreview final : public DialogView {
public:
    /// Optional.
    Ref<QuantityImageView> ImgView;
    /// Optional.
    Ref<quoits::RewardView> RewardView;
    Ref<StyledLabel> TxtDescription;

    using DialogView::Show;
    void Show(const Product& product) { Show(product.quantity, product.index); }
    void Show(Quantity quantity, int index);
};

}  // namespace quoits

/*
 * Shows the picture that the reward database gives for a quantity and index, and on request a
 * percentage with it. The overload without a percentage leaves the text as it was.
 */
#include "animation/quantity_image_view.h"

#include "data/database_loader.h"
#include "data/reward_database.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {

QUOITS_TYPE(QuantityImageView, CoreView, Img, Text);

void QuantityImageView::SetData(Quantity quantity, int index) {
    Img->sprite = DatabaseLoader::RewardDescriptors().GetRewardImage(quantity, index);
}

void QuantityImageView::SetData(Quantity quantity, int index, float percent) {
    SetData(quantity, index);
    // `:g` drops trailing zeros, so 30 is written as "30%".
    Text->text = fmt::format("{:g}%", percent);
}

}  // namespace quoits

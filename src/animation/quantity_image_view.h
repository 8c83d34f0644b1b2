#pragma once

#include "core/view.h"
#include "data/product.h"

namespace quoits {

class Image;
class StyledLabel;

/// The picture of one kind of reward.
class QuantityImageView : public CoreView {
public:
    Ref<Image> Img;
    Ref<StyledLabel> Text;

    void SetData(Quantity quantity, int index);
    /// Also writes a chance, such as "12.5%".
    void SetData(Quantity quantity, int index, float percent);
};

}  // namespace quoits

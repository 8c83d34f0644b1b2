/*
 * Copies the five layout values of a RectTransform into a record and writes them back, and
 * describes both layout records for reflection.
 */
#include "foundation/rect_layouts.h"

#include "engine/reflect/describe.h"
#include "engine/scene/transform.h"

namespace quoits {

QUOITS_TYPE(RectCopy, void, AnchorPosition, Size, AnchorMin, AnchorMax, Pivot);
QUOITS_TYPE(CustomGridSplit, void, ItemInRows);

// The values must follow the member order of RectCopy.
RectCopy RectCopy::Copy(const RectTransform& rect) {
    return {rect.AnchoredPosition(), rect.sizeDelta, rect.anchorMin, rect.anchorMax, rect.pivot};
}

void RectCopy::Apply(RectTransform& rect) const {
    rect.SetAnchoredPosition(AnchorPosition);
    rect.sizeDelta = Size;
    rect.anchorMin = AnchorMin;
    rect.anchorMax = AnchorMax;
    rect.pivot = Pivot;
}

}  // namespace quoits

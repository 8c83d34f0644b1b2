/*
 * Fits an image or a text to a language by choosing one item and copying its rectangle and content
 * to the target. Both components share ItemFor for the choice; the text also picks one of the
 * item's messages by number.
 */
#include "ui/localize.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/ports/device.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {
namespace {

// Searching from the end lets the later of two items for one language win. The result refers into
// the list or to the default item and lives no longer than they do.
template <class Item>
const Item& ItemFor(const std::string& language, const std::vector<Item>& items, const Item& defaultItem) {
    const auto last = std::ranges::find(items.rbegin(), items.rend(), language, &Item::language);
    return last != items.rend() ? *last : defaultItem;
}

// Apply is overloaded, so the typed pointer is what selects the string version for registration.
constexpr void (LocalizeImage::*kApplyLanguage)(const std::string&) const = &LocalizeImage::Apply;

}  // namespace

QUOITS_TYPE(LocalizeItem, void, language, rectCopy, sprite);
QUOITS_TYPE(LocalizeImage, Component, target, localizeItems, defaultItem).Operation<kApplyLanguage>("Apply");
QUOITS_TYPE(LocalizeTextItem, void, language, rectCopy, font, fontSize, message, otherMessages);
QUOITS_TYPE(LocalizeRichText, Component, target, localizeItems, defaultItem)
    .Operation<&LocalizeRichText::ApplyCurrentLanguage>("ApplyCurrentLanguage");

void LocalizeImage::Apply(const std::string& language) const {
    Apply(ItemFor(language, localizeItems, defaultItem));
}

void LocalizeImage::Apply(const LocalizeItem& item) const {
    item.rectCopy.Apply(target->GetRectTransform());
    target->sprite = item.sprite;
}

void LocalizeImage::OnFirstFrame() {
    Apply(Use<Device>().Language());
}

void LocalizeRichText::Apply(const std::string& language, int messageNumber) const {
    Apply(ItemFor(language, localizeItems, defaultItem), messageNumber);
}

void LocalizeRichText::Apply(const LocalizeTextItem& item, int messageNumber) const {
    target->font = item.font;
    item.rectCopy.Apply(target->GetRectTransform());
    target->fontSize = item.fontSize;
    // Number 3 reads otherMessages at index 2.
    target->text = messageNumber == 0 ? item.message : At(item.otherMessages, messageNumber - 1);
}

void LocalizeRichText::ApplyCurrentLanguage(int messageNumber) {
    // Only this method stores the number; a message set through Apply before the first frame is
    // replaced by the stored one.
    _messageNumber = messageNumber;
    Apply(Use<Device>().Language(), messageNumber);
}

}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "foundation/rect_layouts.h"

// Both components apply the device's language at their first frame. A language is an ISO 639 code ("ja"); it
// gets the last item that names it, or else the default item.

namespace quoits {

class Image;
class StyledLabel;

struct LocalizeItem {
    std::string language;
    RectCopy rectCopy;
    Sprite sprite;
};

class LocalizeImage : public Component {
public:
    Ref<Image> target;
    std::vector<LocalizeItem> localizeItems;
    LocalizeItem defaultItem;

    void Apply(const std::string& language) const;
    void Apply(const LocalizeItem& item) const;

protected:
    void OnFirstFrame() override;
};

struct LocalizeTextItem {
    std::string language;
    RectCopy rectCopy;
    Font font;
    float fontSize = 0;
    /// Message number 0.
    std::string message;
    /// Those from number 1 on.
    std::vector<std::string> otherMessages;
};

/// A message number that the item lacks raises an error.
class LocalizeRichText : public Component {
public:
    Ref<StyledLabel> target;
    std::vector<LocalizeTextItem> localizeItems;
    LocalizeTextItem defaultItem;

    void Apply(const std::string& language, int messageNumber) const;
    void Apply(const LocalizeTextItem& item, int messageNumber) const;
    void ApplyCurrentLanguage(int messageNumber);

protected:
    void OnFirstFrame() override { ApplyCurrentLanguage(_messageNumber); }

private:
    /// A message that is chosen before the first frame must outlast it.
    int _messageNumber = 0;
};

}  // namespace quoits

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quoits {

class Image;

struct MyCustomFontCharacter {
    /// The character's ASCII code.
    int Index = 0;
    quoits::Sprite Sprite;
    /// Extra room after the glyph, in its sprite's pixels.
    float AdjustSpacing = 0;
};

/// The measures of a glyph, in interface units, when it is shown `height` high.
class MyCustomFontCharacterData {
public:
    MyCustomFontCharacter Data;

    /// Raises an error for a character without a sprite.
    explicit MyCustomFontCharacterData(MyCustomFontCharacter character);

    float GetWidth(float height) const { return _ratio * height; }
    float GetSpacing(float height, float spacing) const { return _ratio * (height / _height) * spacing; }
    float GetAdjustSpacing(float height) const { return GetSpacing(height, Data.AdjustSpacing); }

private:
    float _ratio = 0;
    float _height = 0;
};

/// A font of pictures, one for each character: a settings asset.
class MyCustomFont {
public:
    std::vector<MyCustomFontCharacter> Characters;

    /// Takes in a change of `Characters`. Raises an error when two have the same code.
    void Init();
    /// By code; good until the next `Init`.
    const std::map<int, MyCustomFontCharacterData>& CharactersData();

private:
    std::optional<std::map<int, MyCustomFontCharacterData>> _charactersData;
};

/// A shared `MyCustomFont`, which a scene names by its asset's path without the ".json".
class CustomFontAsset {
public:
    /// The empty text gives no font; a missing or faulty asset raises.
    static CustomFontAsset FromText(std::string_view path);
    const std::string& ToText() const { return _path; }

    /// Raises when there is no font.
    MyCustomFont* operator->() const;

private:
    std::string _path;
    std::shared_ptr<MyCustomFont> _font;
};

/// A line of text as a row of child images. The first glyph is centred on the object, unless `alignCenter`
/// puts the middle of the row there.
class MyCustomText : public Component {
public:
    CustomFontAsset fontData;
    /// The images made so far; each text reuses them.
    std::vector<Ref<Image>> chars;
    /// The height of a glyph.
    float fontSize = 50;
    /// Between glyphs, in their sprites' pixels. A character that the font lacks leaves this many units free.
    float space = 1;
    bool alignCenter = false;
    int testNumber = 0;

    const std::string& Text() const { return _currentText; }
    /// A character outside ASCII is shown as "?".
    void SetText(std::string text);

    /// Editing aid.
    void Test() { SetText(std::to_string(testNumber)); }

private:
    Image& ImageAt(int position);
    /// Returns how far on the next glyph stands.
    float ShowGlyph(Image& image, char code) const;

    std::string _currentText;
};

}  // namespace quoits

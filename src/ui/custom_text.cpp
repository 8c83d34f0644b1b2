/*
 * Draws a text as a row of images taken from a picture font. `SetText` refreshes the font's table,
 * reduces the text to one byte per character and walks along it, giving each character an image
 * and a position; a second pass moves the images into place and hides the spare ones. Widths
 * follow from each sprite's proportions at the height `fontSize`.
 */
#include "ui/custom_text.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/transform.h"
#include "engine/widgets/image.h"

namespace quoits {
namespace {

/// One byte for each character of a UTF-8 text.
std::string ToAscii(std::string_view text) {
    constexpr unsigned char kFirstTrailingByte = 0x80;
    constexpr unsigned char kFirstLeadingByte = 0xC0;
    std::string ascii;
    // Trailing bytes lie between the two bounds and add nothing, so a character of several bytes
    // counts once: the bytes C3 A9 of "é" become a single "?".
    for (const unsigned char byte : text) {
        if (byte < kFirstTrailingByte) ascii += static_cast<char>(byte);
        if (byte >= kFirstLeadingByte) ascii += '?';
    }
    return ascii;
}

}  // namespace

QUOITS_TYPE(MyCustomFontCharacter, void, Index, Sprite, AdjustSpacing);
QUOITS_TYPE(MyCustomFont, void, Characters);
QUOITS_TYPE(MyCustomText, Component, fontData, chars, fontSize, space, alignCenter, testNumber)
    .Operation<&MyCustomText::SetText>("SetText")
    .Operation<&MyCustomText::Test>("Test");

MyCustomFontCharacterData::MyCustomFontCharacterData(MyCustomFontCharacter character)
    : Data(std::move(character)) {
    if (!Data.Sprite) throw ArgumentError("the character {} of a font has no sprite", Data.Index);
    // The height comes first because the ratio divides by it. A sprite of 30 by 60 has the ratio
    // 0.5 and is 25 wide when shown 50 high.
    _height = Data.Sprite.Size().y;
    _ratio = Data.Sprite.Size().x / _height;
}

void MyCustomFont::Init() {
    // Built aside and moved in at the end, so that a duplicate code or a missing sprite raises
    // with the former table still in place.
    std::map<int, MyCustomFontCharacterData> byCode;
    for (const MyCustomFontCharacter& character : Characters) {
        if (!byCode.emplace(character.Index, character).second) {
            throw DuplicateKeyError("a font has the character {} twice", character.Index);
        }
    }
    _charactersData = std::move(byCode);
}

const std::map<int, MyCustomFontCharacterData>& MyCustomFont::CharactersData() {
    if (!_charactersData) Init();
    return *_charactersData;
}

CustomFontAsset CustomFontAsset::FromText(std::string_view path) {
    CustomFontAsset asset;
    if (path.empty()) return asset;
    asset._path = path;
    asset._font = LoadSettings<MyCustomFont>(asset._path);
    if (!asset._font) throw FormatError("there is no font \"{}\"", path);
    return asset;
}

MyCustomFont* CustomFontAsset::operator->() const {
    if (!_font) throw UnsetReferenceError("a text has no MyCustomFont");
    return _font.get();
}

void MyCustomText::SetText(std::string text) {
    // Repeated for each text, so edits to `Characters` show up. It stands before the assignment:
    // if the font raises, `_currentText` keeps the former text.
    fontData->Init();
    _currentText = std::move(text);
    const std::string codes = ToAscii(_currentText);

    std::vector<float> positions;
    float x = 0;
    for (const char code : codes) {
        // Stored before the advance is added, so each glyph stands where the ones before it end.
        // Three advances of 30 give the positions 0, 30 and 60.
        positions.push_back(x);
        x += ShowGlyph(ImageAt(SizeOf(positions) - 1), code);
    }

    // Half the distance from the first position to the last, not half of the full width: 0, 30 and
    // 60 become -30, 0 and 30. An empty text has no last position to read.
    const float shift = alignCenter && !positions.empty() ? positions.back() / 2 : 0;
    for (int i = 0; i < SizeOf(chars); ++i) {
        if (HasIndex(positions, i)) {
            At(chars, i)->GetTransform().SetLocalPosition({At(positions, i) - shift, 0, 0});
        } else {
            // Images left over from a longer text are switched off and kept for the next one.
            At(chars, i)->SetActive(false);
        }
    }
}

Image& MyCustomText::ImageAt(int position) {
    // `SetText` asks for the positions in order from 0, so the row is never short by more than one
    // image.
    if (position == SizeOf(chars)) {
        SceneObject& object = SceneObject::Create(fmt::format("char {}", position), &GetTransform(),
                                                  SceneObject::Kind::Interface);
        chars.emplace_back(&object.AddComponent<Image>());
    }
    return *At(chars, position);
}

float MyCustomText::ShowGlyph(Image& image, char code) const {
    const auto& glyphs = fontData->CharactersData();
    // `code` is below 0x80 after `ToAscii`, so it is not negative even where `char` is signed.
    const auto found = glyphs.find(code);
    // A character without a glyph still keeps its image, switched off, so that images and
    // positions stay matched one to one. Switching on matters as well, since a shorter text may
    // have hidden this image.
    image.SetActive(found != glyphs.end());
    if (found == glyphs.end()) return space;

    const MyCustomFontCharacterData& glyph = found->second;
    image.sprite = glyph.Data.Sprite;
    image.GetRectTransform().sizeDelta = {glyph.GetWidth(fontSize), fontSize};
    return glyph.GetWidth(fontSize) + glyph.GetSpacing(fontSize, space) + glyph.GetAdjustSpacing(fontSize);
}

}  // namespace quoits

/*
 * Answers questions about the characters of a typeface and remembers the answers. A Font is only a
 * handle: its copies share one Face, and a handle without one falls back to a default Face that is
 * opened on first use. Measures and pictures are fetched through Get from that Face, which asks
 * the Typeface once for each character or pair.
 */
#include "engine/text/font.h"

#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/static.h"
#include "engine/ports/asset_cache.h"
#include "engine/ports/rasteriser.h"
#include "engine/render/picture.h"

namespace quoits {
namespace {

// It shares ownership of the typeface, so a picture can still be drawn after the Face that made it
// is gone.
class GlyphPicture final : public Picture {
public:
    GlyphPicture(std::shared_ptr<Typeface> typeface, char32_t character)
        : _typeface(std::move(typeface)), _character(character) {}

    Vec2 Size() const override { return {1, 1}; }

    Raster Rasterise(int resolution, const Rect& /*part*/) const override {
        Typeface::Glyph glyph = _typeface->Rasterise(_character, resolution);
        const Vec2 topLeft = Vec2(glyph.corner) / static_cast<float>(resolution);
        const Vec2 size = Vec2(glyph.bitmap.Size()) / static_cast<float>(resolution);
        // Turns pixels into ems. At a resolution of 64, a corner of (4, 48) and a bitmap of 32 by
        // 40 give a rectangle from (0.0625, 0.125) to (0.5625, 0.75).
        return {std::move(glyph.bitmap), {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}};
    }

private:
    std::shared_ptr<Typeface> _typeface;
    char32_t _character;
};

}  // namespace

/// A typeface and every answer it has given, for it is slow to ask.
class Font::Face {
public:
    struct Character {
        char32_t shown = 0;
        float advance = 0;
        std::shared_ptr<const Picture> picture;
    };

    Face(std::string assetPath, std::shared_ptr<Typeface> opened)
        : path(std::move(assetPath)), typeface(std::move(opened)) {}

    // The result stays valid as long as the Face: entries are never erased, and an unordered_map
    // does not move them when it grows. Glyph relies on this to return a reference.
    const Character& Find(char32_t character) {
        if (const auto found = _characters.find(character); found != _characters.end()) return found->second;
        const char32_t shown = typeface->Has(character) ? character : U'?';
        // Stored under the character asked for, not the one shown, so a character that is lacking
        // is also looked up only once.
        return _characters[character] = {shown, typeface->Advance(shown),
                                         std::make_shared<GlyphPicture>(typeface, shown)};
    }

    float Kerning(char32_t left, char32_t right) {
        // The left character fills the upper 32 bits, so that "AV" and "VA" have entries of their
        // own.
        const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32U | right);
        if (isNew) entry->second = typeface->Kerning(Find(left).shown, Find(right).shown);
        return entry->second;
    }

    const std::string path;
    const std::shared_ptr<Typeface> typeface;

private:
    std::unordered_map<char32_t, Character> _characters;
    std::unordered_map<std::uint64_t, float> _kernings;
};

Font Font::FromText(std::string_view path) {
    return LoadOnce<Font>(path, [path](const std::string& bytes) {
        Font font;
        font._face = std::make_shared<Face>(std::string(path), Use<Rasteriser>().OpenTypeface(bytes));
        return font;
    });
}

const std::string& Font::ToText() const {
    static const std::string kNone;
    return _face ? _face->path : kNone;
}

float Font::Ascent() const {
    return Get().typeface->Ascent();
}

float Font::Descent() const {
    return Get().typeface->Descent();
}

float Font::Advance(char32_t character) const {
    return Get().Find(character).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return Get().Kerning(left, right);
}

const std::shared_ptr<const Picture>& Font::Glyph(char32_t character) const {
    return Get().Find(character).picture;
}

// The default face is not put into _face, so a default font stays false as a bool, and two of them
// compare equal.
Font::Face& Font::Get() const {
    static Static<std::unique_ptr<Face>> defaultFace;
    if (_face) return *_face;
    if (!*defaultFace) *defaultFace = std::make_unique<Face>("", Use<Rasteriser>().OpenDefaultTypeface());
    return **defaultFace;
}

}  // namespace quoits

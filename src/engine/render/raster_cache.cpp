#include "engine/render/raster_cache.h"

#include "engine/base/log.h"

namespace quoits {
namespace {

/// The atlas holds a screenful, no less: the drawings on the largest board fill some three quarters of that.
constexpr int kMinAtlasSide = 512;
constexpr int kMaxAtlasSide = 4096;
/// A raster that would take more than this share of the atlas gets a texture of its own.
constexpr float kMaxAtlasShare = 1.0F / 8;
/// An atlas that is full again within so many drawn frames is too small, and not just cluttered.
constexpr int kShortestAtlasLife = 50;
/// Beyond this a drawing is stretched: what fills a large screen is soft anyway.
constexpr float kMaxRasterArea = 1024 * 1024;
constexpr float kMaxRasterSide = 4096;
/// How much textures of their own may hold, in screenfuls, before those not shown are given back. What the
/// frame shows counts too: a backdrop wider than the window fills that room alone, and a drawing that has
/// left the screen would only be kept beside it.
constexpr float kSpareScreens = 1;

/// How far a raster may be stretched and shrunk while it stands in for another.
constexpr float kMaxStretch = 1.4F;
constexpr float kMaxShrink = 2;
constexpr int kFramesToSettle = 3;
constexpr float kStillTolerance = 0.002F;

constexpr int kMargin = 1;

class SolidPicture final : public Picture {
public:
    Vec2 Size() const override { return {1, 1}; }
    Raster Rasterise(int /*resolution*/, const Rect& /*part*/) const override {
        return {Bitmap({1, 1}, Pixel::From(kWhite))};
    }
};

const std::shared_ptr<const Picture>& PictureOf(const Quad& quad) {
    static const std::shared_ptr<const Picture> kSolid = std::make_shared<SolidPicture>();
    return quad.picture ? quad.picture : kSolid;
}

float AreaOf(Vec2 size) {
    return size.x * size.y;
}

int ResolutionFor(const Quad& quad) {
    if (!quad.picture || quad.picture->Filter()) return 1;
    const Vec2 size = quad.picture->Size();
    const float limit = std::max(size.x, size.y) * std::sqrt(kMaxRasterArea / AreaOf(size));
    return std::max(1, RoundToInt(std::min({quad.resolution, limit, kMaxRasterSide})));
}

/// Of a large picture that lies mostly off the screen, as a backdrop made for the widest window does, only
/// the part around what shows; of any other, all.
Rect PartToRasterise(const Quad& quad) {
    constexpr float kLarge = 512;
    constexpr float kSteps = 16;
    if (quad.resolution < kLarge || !IsUpright(quad.corners) || quad.uv != CornersOf(kUnitRect))
        return kUnitRect;

    const Vec2 extent = quad.corners[2] - quad.corners[0];
    const Vec2 a = (Vec2(-1) - quad.corners[0]) / extent;
    const Vec2 b = (Vec2(ScreenSize() + 1) - quad.corners[0]) / extent;
    const Rect part = kUnitRect.Intersection(
        {glm::floor(glm::min(a, b) * kSteps) / kSteps, glm::ceil(glm::max(a, b) * kSteps) / kSteps});
    return part.IsEmpty() || AreaOf(part.Size()) > 0.7F ? kUnitRect : part;
}

Vec2Int Doubled(Vec2Int atlas) {
    return glm::min(atlas.x > atlas.y ? Vec2Int(atlas.x, atlas.y * 2) : Vec2Int(atlas.x * 2, atlas.y),
                    kMaxAtlasSide);
}

Vec2Int AtlasSizeFor(Vec2Int screen) {
    Vec2Int size(kMinAtlasSide);
    while (AreaOf(size) < AreaOf(screen) && size.y < kMaxAtlasSide) size = Doubled(size);
    return size;
}

/// The columns from `first` to `last` hold every pixel of a row with ink; `first` > `last` when none has.
struct InkSpan {
    int first = 0;
    int last = -1;
};

std::vector<InkSpan> InkSpansOf(const Bitmap& bitmap) {
    const Vec2Int size = bitmap.Size();
    std::vector<InkSpan> spans(static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        const auto row = bitmap.Pixels().subspan(static_cast<std::size_t>(y) * size.x, size.x);
        const auto hasInk = [](const Pixel& pixel) { return pixel.a != 0; };
        const auto first = std::ranges::find_if(row, hasInk);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), hasInk);
        spans[static_cast<std::size_t>(y)] = {static_cast<int>(first - row.begin()),
                                              static_cast<int>(row.rend() - last) - 1};
    }
    return spans;
}

/// Filtering mixes in the colour of clear pixels too, which would give every shape a dark fringe. So each
/// clear pixel takes the colour of its most opaque neighbour. Only the columns beside a neighbouring row's
/// ink are looked at: a backdrop of scattered stars is mostly clear rows.
void SpreadColor(Bitmap& bitmap) {
    const Vec2Int size = bitmap.Size();
    const std::vector<InkSpan> spans = InkSpansOf(bitmap);
    const auto clamped = [&](int y) { return std::clamp(y, 0, size.y - 1); };
    const auto rowAt = [&](int y) { return bitmap.Pixels().data() + std::ptrdiff_t{clamped(y)} * size.x; };
    for (int y = 0; y < size.y; ++y) {
        const std::array rows{rowAt(y - 1), rowAt(y), rowAt(y + 1)};
        InkSpan near{size.x, -1};
        for (const int row : {y - 1, y, y + 1}) {
            const InkSpan& span = spans[static_cast<std::size_t>(clamped(row))];
            if (span.first > span.last) continue;
            near = {std::min(near.first, span.first), std::max(near.last, span.last)};
        }
        if (near.first > near.last) continue;
        for (int x = std::max(near.first - 1, 0); x <= std::min(near.last + 1, size.x - 1); ++x) {
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, size.x - 1);
            const auto hasInk = [&](const Pixel* row) {
                return (row[left].a | row[x].a | row[right].a) != 0;
            };
            if (rows[1][x].a != 0 || !(hasInk(rows[0]) || hasInk(rows[1]) || hasInk(rows[2]))) continue;
            Pixel best;
            for (const Pixel* row : rows)
                best = std::ranges::max({best, row[left], row[x], row[right]}, {}, &Pixel::a);
            rows[1][x] = {best.r, best.g, best.b, 0};
        }
    }
}

/// Repeats the outermost pixels, so that filtering at the edge never reaches a neighbour in the atlas.
Bitmap WithMargin(const Bitmap& bitmap) {
    const Vec2Int size = bitmap.Size();
    Bitmap framed(size + 2 * kMargin);
    auto target = framed.Pixels().begin();
    for (int y = -kMargin; y < size.y + kMargin; ++y) {
        const auto row =
            bitmap.Pixels().subspan(static_cast<std::size_t>(std::clamp(y, 0, size.y - 1)) * size.x, size.x);
        target = std::fill_n(target, kMargin, row.front());
        target = std::ranges::copy(row, target).out;
        target = std::fill_n(target, kMargin, row.back());
    }
    return framed;
}

Picture::Raster Make(const Picture& picture, int resolution, const Rect& part) {
    Picture::Raster made = picture.Rasterise(resolution, part);
    SpreadColor(made.bitmap);
    return made;
}

/// Whether a raster of `madePart` at `made` may stand in where `part` is shown at `resolution`.
bool MayStandIn(int made, const Rect& madePart, int resolution, const Rect& part) {
    const float ratio = static_cast<float>(made) / static_cast<float>(resolution);
    return madePart.Union(part) == madePart && ratio * kMaxStretch >= 1 && ratio <= kMaxShrink;
}

}  // namespace

RasterCache::RasterCache() : _ahead(Make) {}

RasterCache::~RasterCache() = default;

void RasterCache::BeginFrame(bool settleAtOnce) {
    ++_frame;
    _settleAtOnce = settleAtOnce;
    _settling = _changed = false;
    if (!_atlas) StartAtlas(AtlasSizeFor(ScreenSize()));
}

void RasterCache::Foresee(const Quad& quad) {
    const std::shared_ptr<const Picture>& picture = PictureOf(quad);
    if (!picture->RasterisesAnywhere()) return;
    const Entry& entry = EntryFor(picture);
    const int resolution = ResolutionFor(quad);
    const Rect part = PartToRasterise(quad);
    const auto serves = [&](int made, const Rect& madePart) {
        return MayStandIn(made, madePart, resolution, part);
    };
    const auto slotServes = [&](const Slot& slot) { return serves(slot.raster.resolution, slot.part); };
    if (std::ranges::none_of(entry.slots, slotServes) && !_ahead.IsQueued(*picture, serves)) {
        _ahead.Add(picture, resolution, PartToMake(entry, resolution, part));
    }
}

void RasterCache::StartRasterising() {
    _ahead.Start();
}

const CachedRaster* RasterCache::Find(const Quad& quad) {
    const std::shared_ptr<const Picture>& picture = PictureOf(quad);
    Entry& entry = EntryFor(picture);

    const int resolution = ResolutionFor(quad);
    const Rect part = PartToRasterise(quad);
    Slot* slot = Choose(entry, quad, resolution, part);
    if (slot == nullptr) slot = Rasterise(entry, resolution, part);
    if (slot == nullptr) return nullptr;
    slot->lastUsed = _frame;
    return &slot->raster;
}

void RasterCache::MakeRoom() {
    const bool tooSmall = _frame - _atlasFrame < kShortestAtlasLife;
    if (_atlasScreen != ScreenSize()) {
        StartAtlas(AtlasSizeFor(ScreenSize()));
    } else {
        StartAtlas(tooSmall ? Doubled(_packer.Size()) : _packer.Size());
    }
}

void RasterCache::EndFrame() {
    _ahead.Finish();
    if (_changed) DropOldTextures();
}

RasterCache::Entry& RasterCache::EntryFor(const std::shared_ptr<const Picture>& picture) {
    Entry& entry = _entries[picture.get()];
    if (!entry.picture || entry.revision != picture->Revision()) entry = {picture, picture->Revision()};
    return entry;
}

Rect RasterCache::PartToMake(const Entry& entry, int resolution, const Rect& part) {
    // Asking for a second part shows that the picture moves, and would go on asking.
    const auto isSameSize = [resolution](const Slot& slot) { return slot.raster.resolution == resolution; };
    return std::ranges::any_of(entry.slots, isSameSize) ? kUnitRect : part;
}

RasterCache::Slot* RasterCache::Choose(Entry& entry, const Quad& quad, int resolution, const Rect& part) {
    Slot* nearest = nullptr;
    for (Slot& slot : entry.slots) {
        if (!MayStandIn(slot.raster.resolution, slot.part, resolution, part)) continue;
        if (slot.raster.resolution == resolution) return &slot;
        if (nearest == nullptr || slot.raster.resolution > nearest->raster.resolution) nearest = &slot;
    }
    if (nearest == nullptr || !quad.crisp) return nearest;
    if (_settleAtOnce || HasHeldStill(entry, quad.resolution)) return nullptr;
    _settling = true;
    return nearest;
}

bool RasterCache::HasHeldStill(Entry& entry, float resolution) const {
    Wish* stale = nullptr;
    for (Wish& wish : entry.wishes) {
        if (wish.lastMade < _frame - 1) {
            stale = &wish;
        } else if (std::abs(wish.resolution - resolution) <= kStillTolerance) {
            wish.lastMade = _frame;
            return _frame - wish.since >= kFramesToSettle;
        }
    }
    if (stale != nullptr) *stale = {resolution, _frame, _frame};
    return false;
}

RasterCache::Slot* RasterCache::Rasterise(Entry& entry, int resolution, const Rect& wanted) {
    const Rect part = PartToMake(entry, resolution, wanted);
    // A picture that fails is kept as one without ink, so that it is reported once and not in every frame.
    Picture::Raster made;
    Guard([&] {
        std::optional<Picture::Raster> ready = _ahead.Take(*entry.picture, resolution, part);
        made = ready ? std::move(*ready) : Make(*entry.picture, resolution, part);
    });
    _changed = true;

    const Vec2 size = Vec2(made.bitmap.Size()) / made.part.Size();
    Slot slot{.raster = {.size = size, .bounds = made.bounds, .resolution = resolution}, .part = made.part};
    if (!made.bitmap.IsEmpty()) {
        const bool belongs = BelongsInAtlas(*entry.picture, made);
        if (!belongs || !PutInAtlas(slot, made.bitmap)) {
            const bool canMakeRoom = _atlasFrame != _frame || _packer.Size() != Vec2Int(kMaxAtlasSide);
            if (belongs && canMakeRoom) return nullptr;
            PutInOwnTexture(slot, made.bitmap, entry.picture->Filter().value_or(TextureFilter::Bilinear));
        }
    }
    return &entry.slots.emplace_back(std::move(slot));
}

bool RasterCache::BelongsInAtlas(const Picture& picture, const Picture::Raster& raster) const {
    const Vec2Int size = raster.bitmap.Size();
    const Vec2Int atlas = _packer.Size();
    return !picture.Filter() && raster.part == kUnitRect && AreaOf(size) <= AreaOf(atlas) * kMaxAtlasShare &&
           size.x + 2 * kMargin <= atlas.x && size.y <= atlas.y / 2;
}

bool RasterCache::PutInAtlas(Slot& slot, const Bitmap& bitmap) {
    const std::optional<Vec2Int> corner = _packer.Place(bitmap.Size() + 2 * kMargin);
    if (!corner) return false;
    _atlas->Upload(*corner, WithMargin(bitmap));
    const Vec2 topLeft = Vec2(*corner + kMargin) / Vec2(_packer.Size());
    const Vec2 bottomRight = Vec2(*corner + kMargin + bitmap.Size()) / Vec2(_packer.Size());
    slot.raster.texture = _atlas.get();
    slot.raster.place = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
    return true;
}

void RasterCache::PutInOwnTexture(Slot& slot, const Bitmap& bitmap, TextureFilter filter) {
    slot.ownTexture = Use<Display>().CreateTexture(bitmap.Size(), filter);
    slot.ownTexture->Upload({0, 0}, bitmap);
    const Vec2 low = -slot.part.min / slot.part.Size();
    const Vec2 high = (1.0F - slot.part.min) / slot.part.Size();
    slot.raster.texture = slot.ownTexture.get();
    slot.raster.place = {{low.x, 1 - low.y}, {high.x, 1 - high.y}};
}

void RasterCache::StartAtlas(Vec2Int size) {
    for (auto& [picture, entry] : _entries) {
        std::erase_if(entry.slots, [](const Slot& slot) { return !slot.ownTexture; });
    }
    if (!_atlas || size != _packer.Size()) {
        _atlas.reset();
        _atlas = Use<Display>().CreateTexture(size, TextureFilter::Bilinear);
    }
    _packer = SkylinePacker(size);
    _atlasScreen = ScreenSize();
    _atlasFrame = _frame;
    ++_atlasCount;
}

void RasterCache::DropOldTextures() {
    const auto areaOf = [](const Slot& slot) { return AreaOf(slot.raster.size * slot.part.Size()); };
    std::vector<Slot*> spare;
    float room = AreaOf(ScreenSize()) * kSpareScreens;
    for (auto& [picture, entry] : _entries) {
        for (Slot& slot : entry.slots) {
            if (!slot.ownTexture) continue;
            if (slot.lastUsed < _frame) {
                spare.push_back(&slot);
            } else {
                room -= areaOf(slot);
            }
        }
    }
    std::ranges::sort(spare, std::greater(), &Slot::lastUsed);
    for (Slot* slot : spare) {
        room -= areaOf(*slot);
        if (room < 0) *slot = {};
    }
    for (auto& [picture, entry] : _entries) {
        std::erase_if(entry.slots, [](const Slot& slot) { return slot.raster.resolution == 0; });
    }
    std::erase_if(_entries, [](const auto& item) { return item.second.slots.empty(); });
}

}  // namespace quoits

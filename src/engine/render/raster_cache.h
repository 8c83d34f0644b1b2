#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/raster_ahead.h"
#include "engine/render/skyline_packer.h"

namespace quoits {

/// A picture's pixels at one resolution, where they lie in the display's memory.
struct CachedRaster {
    /// Null when the picture has no ink.
    DisplayTexture* texture = nullptr;
    /// Where the picture's bottom left (`min`) and top right (`max`) are in the texture, and its size there.
    /// Both are of the whole picture, also when only the part on the screen has been rasterised.
    Rect place;
    Vec2 size;
    /// As in `Picture::Raster`.
    Rect bounds;
    int resolution = 0;
};

/// Keeps pictures in the display's memory at the sizes at which they are shown.
///
/// Small ones share one atlas, so that they take one draw call; when it is full it starts afresh with what is
/// shown then. Large ones and plain pixels get textures of their own; of those not shown, the longest unused
/// go first, and all once those shown fill a screenful.
/// A picture whose size is changing borrows the nearest raster it has, and gets its own once it holds still.
class RasterCache {
public:
    RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;
    ~RasterCache();

    /// With `settleAtOnce`, no quad of this frame borrows a raster of another size.
    void BeginFrame(bool settleAtOnce);
    /// Tells of a quad that the frame will find, before any is found, so that what it lacks can be
    /// rasterised side by side with the rest.
    void Foresee(const Quad& quad);
    /// After the frame's last `Foresee`.
    void StartRasterising();
    /// Valid until the next call. Null when the atlas is full: call `MakeRoom` and find every quad again.
    const CachedRaster* Find(const Quad& quad);
    void MakeRoom();
    void EndFrame();

    /// Whether a quad of this frame borrowed a raster, and may get a better one in a frame to come.
    bool IsSettling() const { return _settling; }
    /// Whether anything was rasterised in this frame.
    bool HasChanged() const { return _changed; }
    /// How many atlases have been started: each packs its rasters afresh.
    std::int64_t AtlasCount() const { return _atlasCount; }

private:
    struct Slot {
        CachedRaster raster;
        Rect part = kUnitRect;
        /// Null for a raster in the atlas.
        std::unique_ptr<DisplayTexture> ownTexture;
        std::int64_t lastUsed = 0;
    };

    /// A resolution that is being asked for and has no raster yet.
    struct Wish {
        float resolution = 0;
        std::int64_t since = 0;
        std::int64_t lastMade = -1;
    };

    struct Entry {
        /// Keeps the key's address from being reused.
        std::shared_ptr<const Picture> picture;
        std::uint32_t revision = 0;
        std::vector<Slot> slots;
        std::array<Wish, 4> wishes;
    };

    Entry& EntryFor(const std::shared_ptr<const Picture>& picture);
    /// What to rasterise of a picture of which `part` is shown.
    static Rect PartToMake(const Entry& entry, int resolution, const Rect& part);
    Slot* Choose(Entry& entry, const Quad& quad, int resolution, const Rect& part);
    bool HasHeldStill(Entry& entry, float resolution) const;
    /// Null, like `Find`, when the atlas is full.
    Slot* Rasterise(Entry& entry, int resolution, const Rect& wanted);
    bool BelongsInAtlas(const Picture& picture, const Picture::Raster& raster) const;
    bool PutInAtlas(Slot& slot, const Bitmap& bitmap);
    static void PutInOwnTexture(Slot& slot, const Bitmap& bitmap, TextureFilter filter);
    void StartAtlas(Vec2Int size);
    void DropOldTextures();

    std::unordered_map<const Picture*, Entry> _entries;
    std::unique_ptr<DisplayTexture> _atlas;
    SkylinePacker _packer;
    /// The screen for which the atlas was sized.
    Vec2Int _atlasScreen;
    std::int64_t _atlasFrame = 0;
    std::int64_t _atlasCount = 0;

    RasterAhead _ahead;

    std::int64_t _frame = 0;
    bool _settleAtOnce = false;
    bool _settling = false;
    bool _changed = false;
};

}  // namespace quoits

#pragma once

#include "engine/render/damage.h"
#include "engine/render/raster_cache.h"

namespace quoits {

/// Takes draw lists to the display.
class Renderer {
public:
    /// The list of the frame to come, empty.
    DrawList& BeginList();
    /// Shows the list, unless the display shows just that already.
    void Present();
    /// Whether the last `Present` found nothing at all to do.
    bool IsAtRest() const { return _isAtRest; }
    /// Whether the display shows the list already.
    bool Shows();
    /// The list as a picture, with everything at its sharpest.
    Bitmap Capture();

private:
    void BuildMesh(bool settleAtOnce);
    bool TryBuildMesh();

    DrawList _list;
    /// What the display shows, if `_shownSize` is its size.
    DrawList _shown;
    Vec2Int _shownSize;
    bool _isAtRest = false;
    RasterCache _cache;
    DrawnFrame _frame;
    /// What the display shows, if `_shownSize` is its size.
    DrawnFrame _presented;
    DamageFinder _damage;
};

}  // namespace quoits

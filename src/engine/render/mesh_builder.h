#pragma once

#include "engine/render/raster_cache.h"

namespace quoits {

/// Adds a quad's triangles to the mesh, cut to the screen and to its clip, which thus costs no draw call.
/// An upright quad that has pixels made for its size is laid exactly on the screen's pixels. The first quad
/// after the backdrop's batches begins a batch of its own.
void AppendQuad(Mesh& mesh, const Quad& quad, const CachedRaster& raster, Vec2 screen);

/// Whether any of the quad may lie both on the screen and within its clip rectangle.
bool MayShow(const Quad& quad, Vec2 screen);

}  // namespace quoits

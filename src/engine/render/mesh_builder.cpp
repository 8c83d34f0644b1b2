#include "engine/render/mesh_builder.h"

#include "engine/base/error.h"

namespace quoits {
namespace {

/// A convex shape: a quad with at most four more corners from clipping, and as many again for rounding.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    void Add(const Corner& corner) {
        if (count < SizeOf(corners)) corners[count++] = corner;
    }

    std::array<Corner, 12> corners;
    int count = 0;
};

Rect BoundsOf(const Corners& corners) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

Rect ClipOf(const Quad& quad, Vec2 screen) {
    const Rect whole{{0, 0}, screen};
    return quad.clip ? whole.Intersection(*quad.clip) : whole;
}

/// Rounds halves the same way on both sides of zero, and is not swayed by the last bits of a half.
Vec2 NearestPixel(Vec2 point) {
    return glm::floor(point + 0.51F);
}

Corners Snapped(const Quad& quad, const CachedRaster& raster) {
    const Corners& corners = quad.corners;
    const Vec2 extent = corners[2] - corners[0];
    const Vec2 texels = raster.size / raster.bounds.Size();
    const Vec2 misfit = glm::abs(glm::abs(extent) - texels);
    if (quad.uv != CornersOf(kUnitRect) || std::max(misfit.x, misfit.y) > 1) {
        return CornersOf({NearestPixel(corners[0]), NearestPixel(corners[2])});
    }
    Vec2 origin = NearestPixel(corners[0]);
    // Glyphs keep their place along the line: uneven spacing shows more than a soft stem does.
    if (raster.bounds != kUnitRect) origin.x = corners[0].x;
    return CornersOf({origin, origin + texels * glm::sign(extent)});
}

Corners CornersOnScreen(const Quad& quad, const CachedRaster& raster) {
    const bool fits = quad.crisp && std::abs(quad.resolution - static_cast<float>(raster.resolution)) <= 0.5F;
    Corners corners = fits && IsUpright(quad.corners) ? Snapped(quad, raster) : quad.corners;
    if (raster.bounds != kUnitRect) {
        const Affine square{corners[1] - corners[0], corners[3] - corners[0], corners[0]};
        corners = CornersOf(raster.bounds);
        for (Vec2& corner : corners) corner = square.Point(corner);
    }
    return corners;
}

/// The part of the polygon where `side * (position[axis] - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Polygon::Corner& from = polygon.corners[i];
        const Polygon::Corner& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = side * (from.position[axis] - limit);
        const float toDepth = side * (to.position[axis] - limit);
        if (fromDepth >= 0) kept.Add(from);
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
    return kept;
}

}  // namespace

void AppendQuad(Mesh& mesh, const Quad& quad, const CachedRaster& raster, Vec2 screen) {
    if (raster.texture == nullptr) return;
    const Corners corners = CornersOnScreen(quad, raster);
    Polygon polygon;
    for (int i = 0; i < 4; ++i) {
        polygon.Add({corners[i], glm::mix(raster.place.min, raster.place.max, quad.uv[i])});
    }
    if (const Rect clip = ClipOf(quad, screen); clip.Union(BoundsOf(corners)) != clip) {
        for (const int axis : {0, 1}) {
            polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
        }
    }
    if (polygon.count < 3) return;

    if (mesh.batches.empty() || SizeOf(mesh.batches) == mesh.backdropBatches ||
        mesh.batches.back().texture != raster.texture || mesh.batches.back().blend != quad.blend) {
        mesh.batches.push_back({raster.texture, quad.blend, SizeOf(mesh.vertices)});
    }
    for (int i = 2; i < polygon.count; ++i) {
        for (const int index : {0, i - 1, i}) {
            const auto& [position, uv] = polygon.corners[index];
            mesh.vertices.push_back(
                {{position.x, screen.y - position.y}, quad.color, {Clamp01(uv.x), Clamp01(uv.y)}});
        }
    }
    mesh.batches.back().count = SizeOf(mesh.vertices) - mesh.batches.back().first;
}

bool MayShow(const Quad& quad, Vec2 screen) {
    // A glyph reaches outside its quad, though never by as much as the quad's own size.
    const Rect bounds = BoundsOf(quad.corners);
    const Rect reach{bounds.min - bounds.Size(), bounds.max + bounds.Size()};
    return !reach.Intersection(ClipOf(quad, screen)).IsEmpty();
}

}  // namespace quoits

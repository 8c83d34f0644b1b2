#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/picture.h"

namespace quoits {

/// What one quad of a draw list put into a mesh.
struct DrawnQuad {
    /// Those of the quad: with the rest, they tell what the pixels are.
    const Picture* picture = nullptr;
    std::uint32_t revision = 0;
    DisplayTexture* texture = nullptr;
    BlendMode blend = BlendMode::Alpha;
    int firstVertex = 0;
    int vertexCount = 0;
    /// Of all the above and the vertices, so that quads that differ seldom need to be compared further.
    std::uint64_t hash = 0;
    /// The whole pixels that its triangles may touch, with y down.
    Rect pixels;
};

/// A frame as it went to the display.
struct DrawnFrame {
    Mesh mesh;
    std::vector<DrawnQuad> quads;
    /// Of the atlas that the frame's rasters were in, for a new atlas packs them afresh.
    std::int64_t atlas = -1;
    /// How many of the quads, from the first, are the backdrop's.
    int backdropQuads = 0;

    void Clear();
    /// Ends the backdrop: the quads noted from now on stand before it.
    void EndBackdrop();
    /// Notes the vertices that a quad added to the mesh from `firstVertex` on, if any.
    void NoteQuad(const Picture* picture, std::uint32_t revision, int firstVertex);
};

/// Finds where a frame differs from the one before, quad by quad: a quad that was added, removed, changed or
/// moved in the drawing order damages the pixels that it covers, and nothing else does.
class DamageFinder {
public:
    /// At most this many rectangles are drawn apart; more are merged.
    static constexpr int kMostRegions = 8;

    /// Fills the regions of `after`'s mesh, or leaves them empty when it is to be drawn whole: when the atlas
    /// is not the same, or most of the screen is damaged. The frames are of the same screen. False when they
    /// look alike, and there is nothing to draw.
    bool Find(const DrawnFrame& before, DrawnFrame& after, Vec2 screen);
    /// Whether the two frames have the same backdrop and background, drawn from the same atlas.
    static bool SameBackdrop(const DrawnFrame& before, const DrawnFrame& after);

private:
    /// Marks the quads that stand in both frames in the same order: along a shortest edit or, when that takes
    /// more than a few edits, those that both frames begin and end with, so that what lies between is new.
    void Match(const DrawnFrame& before, const DrawnFrame& after);
    void MergeAreas();
    static void AddRegion(DrawnFrame& frame, const Rect& area);

    std::vector<int> _trace;
    std::vector<char> _keptBefore;
    std::vector<char> _keptAfter;
    std::vector<Rect> _areas;
};

}  // namespace quoits

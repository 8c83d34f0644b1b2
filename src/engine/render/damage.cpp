/*
 * Records what each quad put into a frame's mesh and compares two such records to find the parts
 * of the screen to draw again. A frame is filled by calling NoteQuad after each quad's vertices
 * are in, with EndBackdrop between the backdrop and the rest. Find then pairs the quads of both
 * frames, turns the unpaired ones into rectangles, merges these and builds batches for them. It
 * works in scratch members, so one finder cannot serve two calls at once.
 */
#include "engine/render/damage.h"

#include <algorithm>
#include <bit>

#include "engine/base/error.h"

namespace quoits {
namespace {

/// Beyond this many quads added or removed, the shortest edit is not looked for further: only the quads that
/// both frames begin and end with are taken to stay.
constexpr int kMostEdits = 96;
/// Beyond this share of the screen, drawing whole costs no more.
constexpr float kMostDamagedShare = 0.5F;
/// Two areas are drawn as one when that adds fewer pixels than this: each costs a few calls of its own.
constexpr float kPixelsWorthARegion = 48 * 48;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
    // The product carries a change only towards higher bits, so the shift brings some of it back
    // down before the next word.
    return hash ^ (hash >> 29);
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// What merging two areas into the rectangle round them adds.
float WasteOf(const Rect& a, const Rect& b) {
    // An overlap is subtracted twice, so this can be negative: two identical areas of 100 pixels
    // give 100 - 200 = -100.
    return AreaOf(a.Union(b)) - AreaOf(a) - AreaOf(b);
}

// Different quads may share a hash, and taking them for alike would leave old pixels on the
// screen, so equal hashes are still followed by a full comparison. Where the vertices stand in
// each mesh does not count.
bool DrawAlike(const DrawnFrame& before, const DrawnQuad& a, const DrawnFrame& after, const DrawnQuad& b) {
    if (a.hash != b.hash || a.picture != b.picture || a.revision != b.revision || a.texture != b.texture ||
        a.blend != b.blend || a.vertexCount != b.vertexCount) {
        return false;
    }
    const auto first = before.mesh.vertices.begin() + a.firstVertex;
    return std::equal(first, first + a.vertexCount, after.mesh.vertices.begin() + b.firstVertex,
                      [](const Mesh::Vertex& p, const Mesh::Vertex& q) {
                          return p.position == q.position && p.uv == q.uv && p.color == q.color;
                      });
}

}  // namespace

// The atlas and the mesh's background are not reset here.
void DrawnFrame::Clear() {
    mesh.vertices.clear();
    mesh.batches.clear();
    mesh.regions.clear();
    mesh.regionBatches.clear();
    mesh.backdropBatches = 0;
    mesh.backdropKept = false;
    quads.clear();
    backdropQuads = 0;
}

void DrawnFrame::EndBackdrop() {
    mesh.backdropBatches = SizeOf(mesh.batches);
    backdropQuads = SizeOf(quads);
}

// To be called right after the quad's vertices are appended: everything from firstVertex to the
// end of the mesh is taken to be its own, and its texture and blend are read from the last batch.
void DrawnFrame::NoteQuad(const Picture* picture, std::uint32_t revision, int firstVertex) {
    const int count = SizeOf(mesh.vertices) - firstVertex;
    // A quad without vertices may have no batch to read, and its bounds would stay infinite.
    if (count == 0) return;
    const Mesh::Batch& batch = mesh.batches.back();
    DrawnQuad quad{.picture = picture,
                   .revision = revision,
                   .texture = batch.texture,
                   .blend = batch.blend,
                   .firstVertex = firstVertex,
                   .vertexCount = count};

    std::uint64_t hash = Mixed(reinterpret_cast<std::uintptr_t>(picture), revision);
    hash = Mixed(Mixed(hash, reinterpret_cast<std::uintptr_t>(batch.texture)), static_cast<int>(batch.blend));
    // The bounds start inside out, so the first vertex sets both. They are rounded outwards at the
    // end: x from 10.2 to 19.5 becomes 10 to 20.
    Vec2 low(std::numeric_limits<float>::infinity());
    Vec2 high(-std::numeric_limits<float>::infinity());
    for (int i = firstVertex; i < firstVertex + count; ++i) {
        const Mesh::Vertex& vertex = mesh.vertices[i];
        for (const float number : {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y}) {
            // Hashing bits sets 0.0 and -0.0 apart though they compare equal, which at worst
            // redraws a quad that looks the same.
            hash = Mixed(hash, std::bit_cast<std::uint32_t>(number));
        }
        hash = Mixed(hash, std::bit_cast<std::uint32_t>(vertex.color));
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    quad.hash = hash;
    // A pixel is drawn when its middle is inside a triangle, so it lies within these whole pixels.
    quad.pixels = {glm::floor(low), glm::ceil(high)};
    quads.push_back(quad);
}

bool DamageFinder::Find(const DrawnFrame& before, DrawnFrame& after, Vec2 screen) {
    Mesh& mesh = after.mesh;
    mesh.regions.clear();
    mesh.regionBatches.clear();
    // A new background shows where no quad stands, so comparing quads could not find that damage.
    if (before.atlas != after.atlas || before.mesh.background != mesh.background) return true;
    Match(before, after);

    const Rect whole{{0, 0}, screen};
    _areas.clear();
    const auto damage = [&](const std::vector<DrawnQuad>& quads, const std::vector<char>& kept) {
        for (int i = 0; i < SizeOf(quads); ++i) {
            if (kept[i] != 0) continue;
            const Rect area = quads[i].pixels.Intersection(whole);
            if (!area.IsEmpty()) _areas.push_back(area);
        }
    };
    // The old frame's quads count as well, since what they covered must be drawn again without
    // them: a quad that moved damages both its old place and its new one.
    damage(before.quads, _keptBefore);
    damage(after.quads, _keptAfter);
    // This also holds when the quads that differ lie wholly off the screen.
    if (_areas.empty()) return false;

    MergeAreas();
    float damaged = 0;
    // Pixels where areas overlap are counted more than once, which can only make drawing whole
    // come sooner.
    for (const Rect& area : _areas) damaged += AreaOf(area);
    if (damaged > kMostDamagedShare * AreaOf(whole)) return true;
    for (const Rect& area : _areas) AddRegion(after, area);
    return true;
}

bool DamageFinder::SameBackdrop(const DrawnFrame& before, const DrawnFrame& after) {
    if (before.atlas != after.atlas || before.mesh.background != after.mesh.background ||
        before.backdropQuads != after.backdropQuads) {
        return false;
    }
    // Quads are paired by index, so one that merely changed its place in the order makes the
    // backdrops differ.
    for (int i = 0; i < after.backdropQuads; ++i) {
        if (!DrawAlike(before, before.quads[i], after, after.quads[i])) return false;
    }
    return true;
}

// Myers' walk along the diagonals of the edit graph, which keeps each step's furthest reach so as to find its
// way back.
void DamageFinder::Match(const DrawnFrame& before, const DrawnFrame& after) {
    const int n = SizeOf(before.quads);
    const int m = SizeOf(after.quads);
    _keptBefore.assign(n, 0);
    _keptAfter.assign(m, 0);
    const auto alike = [&](int x, int y) {
        return DrawAlike(before, before.quads[x], after, after.quads[y]);
    };

    // The last row spans diagonals -96 to 96, which is 193 entries; with a spare one at each end a
    // row has 195, and the 97 rows take 18915.
    constexpr int kWidth = 2 * kMostEdits + 3;
    _trace.assign(static_cast<std::size_t>(kWidth) * (kMostEdits + 1), 0);
    // The reach of diagonal k = x - y after d edits stands at _trace[d * kWidth + k + kMostEdits + 1].
    const auto reach = [&](int d, int k) -> int& { return _trace[d * kWidth + k + kMostEdits + 1]; };
    int edits = -1;
    for (int d = 0; d <= kMostEdits && edits < 0; ++d) {
        // An edit moves to a neighbouring diagonal, so after d edits only every second one can be
        // reached, and row d needs nothing but row d - 1.
        for (int k = -d; k <= d; k += 2) {
            int x = 0;
            if (d > 0) {
                // Going down takes in a quad of the new frame and leaves x alone; going right
                // drops one of the old frame and adds 1 to x. The neighbour that reached further
                // is continued, and the outermost diagonals have only one.
                const bool down = k == -d || (k != d && reach(d - 1, k - 1) < reach(d - 1, k + 1));
                x = down ? reach(d - 1, k + 1) : reach(d - 1, k - 1) + 1;
            }
            int y = x - k;
            while (x < n && y < m && alike(x, y)) ++x, ++y;
            reach(d, k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) {
        int first = 0;
        for (; first < std::min(n, m) && alike(first, first); ++first) {
            _keptBefore[first] = _keptAfter[first] = 1;
        }
        // Stopping at first keeps a quad from being paired from both ends.
        for (int x = n - 1, y = m - 1; x >= first && y >= first && alike(x, y); --x, --y) {
            _keptBefore[x] = _keptAfter[y] = 1;
        }
        return;
    }

    // The path is followed back from the end. With A B C before and A C after, one edit is found:
    // the walk back pairs C with C, steps over B to (1, 1), and the last loop pairs A with A, so
    // only B is damaged.
    int x = n;
    int y = m;
    for (int d = edits; d > 0; --d) {
        const int k = x - y;
        // This must stay the same test as on the way out, or the walk would follow a step that was
        // never taken.
        const bool down = k == -d || (k != d && reach(d - 1, k - 1) < reach(d - 1, k + 1));
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = reach(d - 1, previousK);
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x, --y;
            _keptBefore[x] = _keptAfter[y] = 1;
        }
        x = previousX;
        y = previousY;
    }
    while (x > 0 && y > 0) {
        --x, --y;
        _keptBefore[x] = _keptAfter[y] = 1;
    }
}

void DamageFinder::MergeAreas() {
    // An area drawn twice looks no different, so areas need not be apart: they are merged only to save work.
    for (bool merged = true; merged;) {
        merged = false;
        for (int i = 0; i < SizeOf(_areas) && !merged; ++i) {
            for (int j = i + 1; j < SizeOf(_areas) && !merged; ++j) {
                // Two areas of 100 by 100 that stand 10 pixels apart side by side have a union of
                // 210 by 100, which adds 1000 pixels; that is under 2304, so they are merged.
                if (WasteOf(_areas[i], _areas[j]) > kPixelsWorthARegion) continue;
                _areas[i] = _areas[i].Union(_areas[j]);
                _areas.erase(_areas.begin() + j);
                // The search starts over, because the grown area may now be worth merging with one
                // already passed.
                merged = true;
            }
        }
    }
    while (SizeOf(_areas) > kMostRegions) {
        std::pair<int, int> cheapest{0, 1};
        float least = std::numeric_limits<float>::infinity();
        for (int i = 0; i < SizeOf(_areas); ++i) {
            for (int j = i + 1; j < SizeOf(_areas); ++j) {
                if (const float waste = WasteOf(_areas[i], _areas[j]); waste < least) {
                    least = waste;
                    cheapest = {i, j};
                }
            }
        }
        _areas[cheapest.first] = _areas[cheapest.first].Union(_areas[cheapest.second]);
        _areas.erase(_areas.begin() + cheapest.second);
    }
}

void DamageFinder::AddRegion(DrawnFrame& frame, const Rect& area) {
    Mesh& mesh = frame.mesh;
    Mesh::Region region{.area = area, .firstBatch = SizeOf(mesh.regionBatches)};
    for (int i = 0; i < SizeOf(frame.quads); ++i) {
        const DrawnQuad& quad = frame.quads[i];
        // This comes before the overlap test, so the end of the backdrop is noted even when the
        // first quad after it lies outside the area.
        if (i == frame.backdropQuads) region.backdropBatchCount = region.batchCount;
        if (!Overlap(quad.pixels, area)) continue;
        // Until the backdrop ends this counts none: a batch draws the backdrop or what stands before it.
        if (region.batchCount > region.backdropBatchCount) {
            Mesh::Batch& last = mesh.regionBatches.back();
            // A batch is one unbroken range of vertices, so a quad left out in between starts a
            // new batch even if texture and blend agree.
            if (last.texture == quad.texture && last.blend == quad.blend &&
                last.first + last.count == quad.firstVertex) {
                last.count += quad.vertexCount;
                continue;
            }
        }
        mesh.regionBatches.push_back({quad.texture, quad.blend, quad.firstVertex, quad.vertexCount});
        ++region.batchCount;
    }
    // When no quad follows the backdrop, the loop never reaches the index that sets this.
    if (frame.backdropQuads >= SizeOf(frame.quads)) region.backdropBatchCount = region.batchCount;
    mesh.regions.push_back(region);
}

}  // namespace quoits

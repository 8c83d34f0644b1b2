/*
 * Turns a sorted draw list into a mesh and hands it to the display only when something differs
 * from what it shows. `Present` compares the lists first, then builds the mesh through the raster
 * cache, then compares the built frames. `Capture` builds in the same way but never presents.
 */
#include "engine/render/renderer.h"

#include "engine/base/error.h"
#include "engine/render/mesh_builder.h"

namespace quoits {

DrawList& Renderer::BeginList() {
    _list.Clear();
    return _list;
}

bool Renderer::Shows() {
    const auto& display = Use<Display>();
    _list.Sort();
    return _list == _shown && display.Size() == _shownSize && !display.NeedsRepaint();
}

void Renderer::Present() {
    auto& display = Use<Display>();
    const bool isShown = Shows();
    _isAtRest = isShown && !_cache.IsSettling();
    if (_isAtRest) return;

    BuildMesh(false);
    // For an unchanged list, only a raster made in this frame can alter the picture.
    if (isShown && !_cache.HasChanged()) return;
    const bool isSameScreen = display.Size() == _shownSize && !display.NeedsRepaint();
    _frame.mesh.backdropKept = DamageFinder::SameBackdrop(_presented, _frame);
    // A frame that looks like the one shown is taken as shown, so that the next is held to this one.
    if (!isSameScreen || _damage.Find(_presented, _frame, ScreenSize())) display.Present(_frame.mesh);
    std::swap(_list, _shown);
    std::swap(_frame, _presented);
    _shownSize = display.Size();
}

Bitmap Renderer::Capture() {
    _list.Sort();
    BuildMesh(true);
    // The build may have restarted the atlas that the shown frame drew from, so the next `Present`
    // must not count on that frame.
    _shownSize = {0, 0};
    return Use<Display>().Capture(_frame.mesh);
}

void Renderer::BuildMesh(bool settleAtOnce) {
    _cache.BeginFrame(settleAtOnce);
    const Vec2 screen = ScreenSize();
    for (const Quad& quad : _list.Quads()) {
        if (MayShow(quad, screen)) _cache.Foresee(quad);
    }
    _cache.StartRasterising();
    while (!TryBuildMesh()) _cache.MakeRoom();
    _cache.EndFrame();
}

// Gives up at the first null raster. `MakeRoom` then restarts the atlas, which voids the places
// already taken from it, so each try begins again with an empty frame.
bool Renderer::TryBuildMesh() {
    _frame.Clear();
    _frame.mesh.background = _list.background;
    const Vec2 screen = ScreenSize();
    const std::span<const Quad> quads = _list.Quads();
    const int backdrop = _list.BackdropCount();
    for (int i = 0; i < SizeOf(quads); ++i) {
        if (i == backdrop) _frame.EndBackdrop();
        const Quad& quad = quads[i];
        if (!MayShow(quad, screen)) continue;
        const CachedRaster* raster = _cache.Find(quad);
        if (raster == nullptr) return false;
        const int first = SizeOf(_frame.mesh.vertices);
        AppendQuad(_frame.mesh, quad, *raster, screen);
        _frame.NoteQuad(quad.picture.get(), quad.revision, first);
    }
    // With 3 quads, all backdrop, the loop stops at 2 and never meets the boundary.
    if (backdrop >= SizeOf(quads)) _frame.EndBackdrop();
    _frame.atlas = _cache.AtlasCount();
    return true;
}

}  // namespace quoits

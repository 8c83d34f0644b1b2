#include "engine/render/renderer.h"

#include "engine/render/mesh_builder.h"

namespace quoits {

DrawList& Renderer::BeginList() {
    _list.Clear();
    return _list;
}

void Renderer::Present() {
    auto& display = Use<Display>();
    _list.Sort();
    const bool isShown = _list == _shown && display.Size() == _shownSize && !display.NeedsRepaint();
    _isAtRest = isShown && !_cache.IsSettling();
    if (_isAtRest) return;

    BuildMesh(false);
    if (isShown && !_cache.HasChanged()) return;
    display.Present(_mesh);
    std::swap(_list, _shown);
    _shownSize = display.Size();
}

Bitmap Renderer::Capture() {
    _list.Sort();
    BuildMesh(true);
    _shownSize = {0, 0};
    return Use<Display>().Capture(_mesh);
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

bool Renderer::TryBuildMesh() {
    _mesh.background = _list.background;
    _mesh.vertices.clear();
    _mesh.batches.clear();
    const Vec2 screen = ScreenSize();
    for (const Quad& quad : _list.Quads()) {
        if (!MayShow(quad, screen)) continue;
        const CachedRaster* raster = _cache.Find(quad);
        if (raster == nullptr) return false;
        AppendQuad(_mesh, quad, *raster, screen);
    }
    return true;
}

}  // namespace quoits

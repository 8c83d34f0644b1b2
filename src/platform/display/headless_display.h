#pragma once

#include "engine/ports/display.h"

namespace quoits {

/// A display that nobody sees, of any size. It draws only for `Capture`, with the same renderer as the
/// window, and does not start that renderer before it has to.
class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(Vec2Int size);

    /// Raises for a size that no bitmap can have.
    void Resize(Vec2Int size);

    Vec2Int Size() const override { return _size; }
    float DotsPerInch() const override { return 160; }
    bool IsVisible() const override { return false; }
    bool NeedsRepaint() const override { return false; }

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int size, TextureFilter filter) override;
    void Present(const Mesh& /*mesh*/) override {}
    Bitmap Capture(const Mesh& mesh) override;

private:
    Vec2Int _size;
};

}  // namespace quoits

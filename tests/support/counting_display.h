/*
 * Lets a test measure drawing work without a screen: presenting a mesh counts a frame and keeps a
 * copy, and textures report their uploads and size back to the display that created them. Textures
 * hold a reference to that display, so it must outlive them.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ports/display.h"

namespace quoits {

/// A visible display that draws nothing, and counts what it is asked to do.
class CountingDisplay final : public Display {
public:
    Vec2Int Size() const override { return size; }
    float DotsPerInch() const override { return 96; }
    bool IsVisible() const override { return true; }
    bool NeedsRepaint() const override { return needsRepaint; }
    Bitmap Capture(const Mesh&) override { return {}; }

    std::unique_ptr<DisplayTexture> CreateTexture(Vec2Int textureSize, TextureFilter) override {
        return std::make_unique<CountedTexture>(*this, textureSize);
    }
    void Present(const Mesh& mesh) override {
        ++frames;
        last = mesh;
    }

    Vec2Int size{540, 960};
    bool needsRepaint = false;
    int frames = 0;
    int uploads = 0;
    // Grows by width times height when a texture is created and shrinks when it is destroyed: 64
    // by 32 adds 2048.
    int pixelsHeld = 0;
    Vec2Int lastUpload;
    Mesh last;

private:
    struct CountedTexture final : DisplayTexture {
        CountedTexture(CountingDisplay& owner, Vec2Int size) : display(owner), size(size) {
            display.pixelsHeld += size.x * size.y;
        }
        ~CountedTexture() override { display.pixelsHeld -= size.x * size.y; }
        void Upload(Vec2Int corner, const Bitmap& bitmap) override {
            // The maximum is taken per axis, so it equals the size only if the bitmap ends inside
            // the texture on both.
            EXPECT_EQ(glm::max(corner + bitmap.Size(), size), size);
            ++display.uploads;
            display.lastUpload = bitmap.Size();
        }

        CountingDisplay& display;
        Vec2Int size;
    };
};

}  // namespace quoits

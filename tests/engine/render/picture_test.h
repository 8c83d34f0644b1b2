#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/static.h"
#include "engine/ports/assets.h"
#include "engine/render/sprite.h"
#include "platform/display/sdl_rasteriser.h"
#include "support/temp_folder.h"

namespace quoits {

/// Real pictures and fonts, without an engine.
class PictureTest : public testing::Test {
protected:
    PictureTest() {
        ports.Provide<Assets, FolderAssets>(std::vector{assets.Path()});
        ports.Provide<Rasteriser, SdlRasteriser>();
    }
    ~PictureTest() override { ResetStatics(); }

    /// A new asset with these attributes on its root.
    Sprite Svg(std::string_view attributes, std::string_view content = {}) {
        const std::string path = fmt::format("art/{}.svg", ++_count);
        assets.Write(path, fmt::format("<?xml version='1.0'?>\n<svg {}>{}</svg>", attributes, content));
        return Sprite::FromText(path);
    }

    TempFolder assets;
    Ports ports;

private:
    int _count = 0;
};

}  // namespace quoits

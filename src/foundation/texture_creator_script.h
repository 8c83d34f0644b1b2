#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/point.h"

namespace quoits {

class SpriteRenderer;

/// Makes a sheet of one colour with square holes in it, such as a shade that leaves some cells of a board
/// lit. All lengths are in pixels.
class TextureCreatorScript final : public Component {
public:
    Ref<SpriteRenderer> Renderer;
    Vec2Int Size{1000, 1000};
    quoits::Color Color = kClear;
    /// Half the side of a cell.
    int halfPointSize = 50;
    /// The cells along each side of the board, which is centred on the sheet.
    int PointUnit = 5;
    /// Has no effect.
    float Scale = 1;
    /// How far a hole reaches beyond its cell.
    int Outer = 0;
    std::vector<Point> HollowPoints;

    /// Gives `Renderer` a new sheet. It also sets `Point::TotalCols` and `Point::TotalRows` to `PointUnit`
    /// for the whole program. A hole that is not wholly on the sheet raises.
    void Create();

private:
    std::vector<quoits::Color> emptyPoint;
};

}  // namespace quoits

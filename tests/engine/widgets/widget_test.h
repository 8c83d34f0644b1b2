/*
 * Gives widget tests a canvas to load and ways to read back what it shows. Where reports the
 * visible rectangle of a named object, ColorAt the colour of a rendered point, and Drawn the draw
 * list for comparing whole pictures. Points have their origin at the lower left.
 */
#pragma once

#include "engine/render/drawable.h"
#include "engine/widgets/widgets.h"
#include "support/engine_test.h"

namespace quoits {

class WidgetTest : public EngineTest {
protected:
    // The centre of a screen of 540 by 960.
    static constexpr Vec2 kMiddle{270, 480};

    /// Loads a camera, and a canvas with these children.
    void LoadCanvas(const std::string& children) const {
        LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}},
                      {"name": "Canvas", "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}},
                       "children": [)" +
                  children + "]}]");
    }

    /// "minX minY maxX maxY" in whole pixels, or "hidden".
    static std::string Where(std::string_view name) {
        for (const ShownObject& shown : Widgets::Shown()) {
            // The first object of that name counts, so names should be unique in a scene. A name
            // that does not exist also ends up as "hidden".
            if (shown.object->Name() != name) continue;
            const auto [min, max] = shown.rect;
            return fmt::format("{} {} {} {}", RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x),
                               RoundToInt(max.y));
        }
        return "hidden";
    }

    static std::string ColorAt(Vec2Int point) {
        const Bitmap screen = Drawing::Capture();
        // Bitmap rows run from the top, so height 480 on a screen of 960 is row 479. Seven
        // characters keep "#RRGGBB" and drop the alpha.
        return screen.At(point.x, screen.Size().y - 1 - point.y).ToColor().ToText().substr(0, 7);
    }

    static DrawList Drawn() {
        DrawList list;
        Drawing::Collect(list);
        return list;
    }
};

}  // namespace quoits

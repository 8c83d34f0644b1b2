/*
 * Picks colours for brick values in a level editor, and runs a list of callbacks either on call or
 * after a delay.
 */
#include "debug/editor_tools.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(EditorAssets, void, Target, TileSize, Spacing, TileTextures, SpecialTextures, Samples,
            ColorConditions, Colors);
QUOITS_TYPE(EditorFunctionExecute, Component, InvokeAfter, MyEvent)
    .Operation<&EditorFunctionExecute::Execute>("Execute");
QUOITS_TYPE(FindMissingScript, Component);

std::vector<Color> EditorAssets::DefaultColors() {
    std::vector<Color> colors;
    for (const char* text : {"#FF0000", "#0000FF", "#00FF00", "#00FFFF", "#FF00FF", "#FFFF00", "#FF4500",
                             "#800080", "#8B4513"}) {
        colors.push_back(Color::FromText(text));
    }
    return colors;
}

// Expects `ColorConditions` in rising order of `Below`. With 10, 20 and 30, the value 15 stops at
// 20 and gives 0, 99 passes them all and gives 2, and 5 would give -1 but is raised to 0.
int EditorAssets::GetIndex(int value) const {
    const auto firstAbove = std::ranges::find_if(
        ColorConditions, [value](const ColorCondition& condition) { return condition.Below > value; });
    return std::max(static_cast<int>(firstAbove - ColorConditions.begin()) - 1, 0);
}

void EditorFunctionExecute::OnWake() {
    // The field hides the inherited method of the same name, hence the `Component::`.
    if (InvokeAfter > 0) Component::InvokeAfter("Execute", static_cast<float>(InvokeAfter));
}

void EditorFunctionExecute::Execute() const {
    InvokeAll(MyEvent);
    SetActive(false);
    SetActive(true);
}

}  // namespace quoits

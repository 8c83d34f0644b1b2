#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(CustomDebug, Add100DiceToHole)

/// Reveals an object when the button beside it has been clicked more than `Condition` times.
class CustomDebugButton final : public Component {
public:
    int Condition = 10;
    CustomDebug Debug = CustomDebug::Add100DiceToHole;
    /// Optional.
    Ref<SceneObject> Enable;

    void ResetCounter() { count = 0; }

private:
    void OnFirstFrame() override;
    void CountClick();

    int count = 0;
};

}  // namespace quoits

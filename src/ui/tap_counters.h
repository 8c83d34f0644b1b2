#pragma once

#include <vector>

#include "engine/scene/component.h"

// Hidden ways to what is not meant for players.

namespace quoits {

class Button;

/// Lets `count` clicks of the button on its object pass; the next one switches `target` on.
class ClickToEnable final : public Component {
public:
    int count = 0;
    Ref<SceneObject> target;

private:
    void OnFirstFrame() override;
};

/// Shows its targets for about ten seconds once `btn` has been tapped quickly enough.
class ClickToShow final : public Component {
public:
    /// What `n` has to exceed.
    int count = 0;
    std::vector<Ref<SceneObject>> target;
    /// Rises by one with each tap, and falls by one each second.
    float n = 0;
    Ref<Button> btn;
    Ref<Button> btnHide;

private:
    void OnEnable() override;
    void OnFrame() override;

    void CountTap();
    void StartOver();
    bool IsRevealed() const { return n > static_cast<float>(count); }
    void OfferToHide(bool offered) const;
};

}  // namespace quoits

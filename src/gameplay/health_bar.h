#pragma once

#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace quoits {

class Image;
class Label;

/// A bar of health that may be spent several times over, in phases, each in a colour of its own.
class HealthBar final : public Component {
public:
    /// Lies behind `ImgProgress`, in the colour of the phase to come.
    Ref<Image> ImgProgressNext;
    Ref<Image> ImgProgress;
    Ref<Label> TxtProgress;
    /// By the number of phases that are left, from none.
    std::vector<Color> Colors;
    /// A marker for each phase that is left, and a background for each that there is.
    std::vector<Ref<SceneObject>> PhaseHps;
    std::vector<Ref<SceneObject>> BgPhaseHps;

    void Active(bool isOn) { SetActive(isOn); }
    /// `init` is the full health, and must not be 0. The bar hides when nothing is left.
    void Set(int current, int init);
    void SetNoPhase() const;
    /// `phase` counts from 0.
    void SetPhase(int phase, int totalPhase) const;

private:
    void ShowColors(int phasesLeft) const;
};

}  // namespace quoits

/*
 * Shows health as a fill with a text, and phases as colours and markers. `Set` and the phase calls
 * touch different widgets, so either may come first.
 */
#include "gameplay/health_bar.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {

QUOITS_TYPE(HealthBar, Component, ImgProgressNext, ImgProgress, TxtProgress, Colors, PhaseHps, BgPhaseHps);

namespace {

void ShowFirst(const std::vector<Ref<SceneObject>>& objects, int count) {
    for (int i = 0; i < SizeOf(objects); ++i) objects[i]->SetActive(i < count);
}

}  // namespace

void HealthBar::Set(int current, int init) {
    if (init == 0) throw ArgumentOutOfRangeError("init");
    ImgProgress->fillAmount = static_cast<float>(current) / static_cast<float>(init);
    TxtProgress->text = fmt::format("{}/{}", current, init);
    Active(current > 0);
}

void HealthBar::SetNoPhase() const {
    ShowColors(1);
    ShowFirst(PhaseHps, 0);
    ShowFirst(BgPhaseHps, 0);
}

// In phase 1 of 3, two are left: the bar takes `Colors[2]`, the one behind it `Colors[1]`, with
// two markers on three backgrounds. `phase` must stay below `totalPhase`, or the colour behind
// would have the index -1.
void HealthBar::SetPhase(int phase, int totalPhase) const {
    ShowColors(totalPhase - phase);
    ShowFirst(PhaseHps, totalPhase - phase);
    ShowFirst(BgPhaseHps, totalPhase);
}

void HealthBar::ShowColors(int phasesLeft) const {
    ImgProgressNext->color = At(Colors, phasesLeft - 1);
    ImgProgress->color = At(Colors, phasesLeft);
}

}  // namespace quoits

/*
 * Picks a random backdrop, switches on the parallax layers with the same index, and scrolls the
 * backdrop by shifting a texture offset in each frame. Both scroller renderers share one material
 * instance, so a single write moves the two together.
 */
#include "gameplay/background_controller.h"

#include "animation/effect_scripts.h"
#include "animation/parallax.h"
#include "engine/ports/random.h"
#include "engine/reflect/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "foundation/disposables.h"

namespace quoits {

QUOITS_TYPE(BackGroundController, Component, CloudController, AsteroidControllers, Materials,
            WorldMapMaterial, BackgroundScroller1, BackgroundScroller2, Speed, SpeedScale, OffsetY)
    .Operation<&BackGroundController::RandomBackgroundAndScrolling>("RandomBackgroundAndScrolling")
    .Operation<&BackGroundController::StartScrolling>("StartScrolling")
    .Operation<&BackGroundController::Stop>("Stop");

void BackGroundController::OnFirstFrame() {
    instance = this;
    RandomBackgroundAndScrolling();
}

void BackGroundController::RandomBackgroundAndScrolling() {
    const int index = RandomRange(0, SizeOf(Materials));
    BackgroundScroller1->Index = index;
    // An index of 1 starts the second set of layers and switches off the rest; an index past the
    // last set leaves them all off.
    for (int i = 0; const Ref<ParallaxController>& layers : AsteroidControllers) {
        const bool chosen = i++ == index;
        layers->SetActive(chosen);
        if (chosen) layers->StartMoving();
    }
    _scrollMaterial = At(Materials, index).Instantiate();
    BackgroundScroller1->Renderer->material = _scrollMaterial;
    BackgroundScroller2->Renderer->material = _scrollMaterial;
    StartScrolling();
}

void BackGroundController::StartScrolling() {
    // Ends the earlier run first, since two at once would both add to `OffsetY`.
    Stop();
    _scrollingdDisposable = Own(Streams::EveryFrame().Subscribe([this] {
        // Carries on from the present `OffsetY`, so a restart does not jump. `_scrollMaterial`
        // must be set before this runs.
        OffsetY += Speed * SpeedScale * Time::Delta();
        _scrollMaterial->mainTextureOffset.y = OffsetY;
    }));
    DisposableManager::AddToScreenChangeDisposable(_scrollingdDisposable);
}

}  // namespace quoits

#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace quoits {

class BackgroundScroller;
class ParallaxController;

/// Picks one of several backgrounds at its first frame, and scrolls it until the screen changes.
class BackGroundController final : public Component {
public:
    static inline Ref<BackGroundController> instance;

    Ref<ParallaxController> CloudController;
    /// The layers that go with each of `Materials`.
    std::vector<Ref<ParallaxController>> AsteroidControllers;
    std::vector<Material> Materials;
    Material WorldMapMaterial;
    Ref<BackgroundScroller> BackgroundScroller1;
    Ref<BackgroundScroller> BackgroundScroller2;
    /// Heights of the texture a second.
    float Speed = 0.1F;
    float SpeedScale = 1;
    float OffsetY = 0;

    void RandomBackgroundAndScrolling();
    void StartScrolling();
    void Stop() const { _scrollingdDisposable.Dispose(); }

private:
    void OnFirstFrame() override;

    /// A copy, so that scrolling leaves the asset alone.
    Material _scrollMaterial;
    Subscription _scrollingdDisposable;
};

}  // namespace quoits

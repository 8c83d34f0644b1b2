#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/audio_manager.h"
#include "core/pools.h"
#include "foundation/item_drops.h"

namespace quoits {

class BaseIndexBindingAction;
class Image;
class RxAnimator;
class StyledLabel;

BOOST_DEFINE_ENUM_CLASS(EffectEnum, None, BrickDestroy, BombExplode)

/// A pooled view that sounds and animates as it appears, and goes back to its pool by itself.
class TransientView : public BasePoolItem {
public:
    /// Seconds of game time.
    float DestroyAfter = 1;
    quoits::SoundEnum SoundEnum = quoits::SoundEnum::None;
    float PlaySoundAfter = 0;
    /// Optional; it plays in and then out.
    Ref<quoits::RxAnimator> RxAnimator;

    void OnRent() override;

protected:
    void OnEnable() override { RxAudioManager::Play(SoundEnum, PlaySoundAfter); }
    virtual bool ReturnsByItself() const { return true; }
};

/// An effect, such as a tower's firework. With a `DestroyAfter` of 0 it stays until it is returned.
class EffectEntityView : public TransientView {
public:
    std::vector<Ref<BaseIndexBindingAction>> Actions;

    void SetIndex(int index) const;

private:
    bool ReturnsByItself() const override { return DestroyAfter > 0; }
};

/// A text that floats over the world for a moment.
class HUDTextFx : public TransientView {
public:
    Ref<StyledLabel> Text;

    void SetText(std::string mess) const;
};

class ItemEntityView : public BasePoolItem {
public:
    quoits::ItemType ItemType = quoits::ItemType::None;
};

class UiView : public BasePoolItem {
public:
    Ref<StyledLabel> Text;
    Ref<Image> Img;
};

struct EffectPoolItemDescriptor {
    EffectEnum Key = EffectEnum::None;
    Ref<EffectEntityView> Template;
    int PrePool = 0;
};

/// The settings asset that says which pools there are.
struct PoolDatabase {
    std::vector<EffectPoolItemDescriptor> EffectDescriptors;
    Ref<HUDTextFx> HUDTextFxTemplate;
    std::vector<Ref<ItemEntityView>> ItemTemplates;
};

/// Builds the pools of the `PoolDatabase` under its own object.
class PoolManager : public Component {
public:
    static inline Ref<PoolManager> Instance;

    /// A key without a pool raises `MissingKeyError`, except `None`, which gives an unset one.
    Ref<ViewPool<EffectEntityView>> GetEffectPool(EffectEnum key);
    /// The pools live as long as their scene, so there is nothing to clear.
    void ClearPool() {}

    std::map<EffectEnum, ViewPool<EffectEntityView>> EffectPools;
    std::map<ItemType, ViewPool<ItemEntityView>> ItemPools;
    std::optional<ViewPool<HUDTextFx>> hudTextPool;

private:
    void OnWake() override;
};

}  // namespace quoits

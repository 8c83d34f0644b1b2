/*
 * Builds the pools from the settings asset when the manager wakes, and gives rented views their
 * timed return. A rented `TransientView` is first switched on, which plays its sound, and then
 * gets `OnRent`, which starts its timer and its animation.
 */
#include "core/pool_manager.h"

#include <utility>

#include "animation/rx_animator.h"
#include "data/database_loader.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/bindings/binding_action.h"

namespace quoits {

QUOITS_TYPE(TransientView, BasePoolItem, DestroyAfter, SoundEnum, PlaySoundAfter, RxAnimator);
QUOITS_TYPE(EffectEntityView, TransientView, Actions);
QUOITS_TYPE(HUDTextFx, TransientView, Text);
QUOITS_TYPE(ItemEntityView, BasePoolItem, ItemType);
QUOITS_TYPE(UiView, BasePoolItem, Text, Img);
QUOITS_TYPE(EffectPoolItemDescriptor, void, Key, Template, PrePool);
QUOITS_TYPE(PoolDatabase, void, EffectDescriptors, HUDTextFxTemplate, ItemTemplates);
QUOITS_TYPE(PoolManager, Component);

namespace {

template <class Key, class T>
void AddPool(std::map<Key, ViewPool<T>>& pools, Key key, Ref<T> itemTemplate, Transform& parent) {
    // Built in place, since a `ViewPool` cannot be copied and its items point back at it; map
    // nodes never move. A duplicate key leaves the first pool and throws.
    if (!pools.try_emplace(key, itemTemplate, &parent).second) {
        throw DuplicateKeyError("two pools are {}", EnumName(key));
    }
}

}  // namespace

void TransientView::OnRent() {
    BasePoolItem::OnRent();
    // With a `DestroyAfter` of 1, an item returned at 0.4 s and rented again at 0.6 s would
    // otherwise vanish at 1.0 s instead of 1.6 s.
    CancelInvoke("Return");  // Left over if it was returned early the last time.
    if (ReturnsByItself()) InvokeAfter("Return", DestroyAfter);
    if (RxAnimator) RxAnimator->Animator_InThenOut();
}

void EffectEntityView::SetIndex(int index) const {
    VarnExtensions::OnChangedAll(Actions, index);
}

void HUDTextFx::SetText(std::string mess) const {
    Text->text = std::move(mess);
}

Ref<ViewPool<EffectEntityView>> PoolManager::GetEffectPool(EffectEnum key) {
    const auto found = EffectPools.find(key);
    // Looked up before the test for `None`, so a pool registered under `None` would still be
    // found.
    if (found != EffectPools.end()) return &found->second;
    if (key == EffectEnum::None) return {};
    Log::Error("Not found pools for {}", EnumName(key));
    throw MissingKeyError("there is no pool of {}", EnumName(key));
}

void PoolManager::OnWake() {
    Instance = this;
    const PoolDatabase& database = DatabaseLoader::PoolDatabase();
    for (const EffectPoolItemDescriptor& effect : database.EffectDescriptors) {
        AddPool(EffectPools, effect.Key, effect.Template, GetTransform());
    }
    for (const Ref<ItemEntityView>& item : database.ItemTemplates) {
        // An item template carries its own key, so two templates with the same `ItemType` throw
        // here.
        AddPool(ItemPools, item->ItemType, item, GetTransform());
    }
    hudTextPool.emplace(database.HUDTextFxTemplate, &GetTransform());
}

}  // namespace quoits

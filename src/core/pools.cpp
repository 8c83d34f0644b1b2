/*
 * Holds the part of a pooled item that does not depend on its type: registering once, hiding, and
 * going back to its pool.
 */
#include "core/pools.h"

#include "engine/reflect/describe.h"
#include "foundation/timing.h"

namespace quoits {

// `TransientView` schedules and cancels the call by this name, so the two must match.
QUOITS_TYPE(BasePoolItem, Component).Operation<&BasePoolItem::Return>("Return");

void BasePoolItem::CheckRegister() {
    if (!std::exchange(_register, true)) Register();
}

void BasePoolItem::Return() {
    Despawn();
    if (Pool) Pool->Return(*this);
}

void BasePoolItem::DespawnAfter(float time) {
    OwnUntilDisabled(VarnExtensions::Timer(time, [this] { Despawn(); }));
}

void BasePoolItem::OnWake() {
    if (!RegisterOnStart()) CheckRegister();
}

}  // namespace quoits

/*
 * Tracks purchase counts in parallel with an event's conditions, and works out the event's state
 * from its configuration, the clock and the claimed flag.
 */
#include "economy/timed_events.h"

#include "engine/reflect/describe.h"
#include "foundation/dates.h"

namespace quoits {

QUOITS_TYPE(EventDesctiptor, void, EventEnum, ShopKeyPriceConditions, Rewards);
QUOITS_TYPE(EventDatabase, void, Desctiptors);
QUOITS_TYPE(EventPlayerData, void, EpochDate, EventEnum, Claimed, ShopKeyPriceStocks);

void EventPlayerData::Clear() {
    if (!_configEvent) return;
    ShopKeyPriceStocks = GetDesctiptor().ShopKeyPriceConditions;
    // The copy keeps the order and length of the conditions, so index i means the same purchase in
    // both lists; only the quantities restart at 0.
    for (ShopKeyPriceStock& stock : ShopKeyPriceStocks) stock.Quantity = 0;
}

const EventDesctiptor& EventPlayerData::GetDesctiptor() const {
    if (!_eventDescriptor) throw UnsetReferenceError("the event {} has no descriptor", EnumName(EventEnum));
    return *_eventDescriptor;
}

bool EventPlayerData::IsFinish(int i) const {
    return At(ShopKeyPriceStocks, i).Quantity >= At(GetDesctiptor().ShopKeyPriceConditions, i).Quantity;
}

EventState EventPlayerData::GetState() const {
    if (!_configEvent) return EventState::NotAvailable;
    // Expiry is tested before the claim, so a claimed event reads Expired once its end is reached.
    if (IsExpired()) return EventState::Expired;
    return Claimed ? EventState::Claimed : EventState::Active;
}

bool EventPlayerData::IsExpired() const {
    return !_configEvent || VarnExtensions::GetEpochDate() >= _configEvent->EndEpochDate();
}

}  // namespace quoits

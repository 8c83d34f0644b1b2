#pragma once

#include <optional>
#include <vector>

#include "data/shop_database.h"
#include "services/remote_config_event.h"

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(EventState, NotAvailable, Active, Expired, Claimed)

/// A sale of a few days: who makes these purchases gets these rewards.
struct EventDesctiptor {
    quoits::EventEnum EventEnum = quoits::EventEnum::NONE;
    std::vector<ShopKeyPriceStock> ShopKeyPriceConditions;
    std::vector<Product> Rewards;
};

struct EventDatabase {
    std::vector<EventDesctiptor> Desctiptors;
};

/// How far the player has come in one such event.
class EventPlayerData {
public:
    /// The number of the day that identifies this run of the event.
    int EpochDate = 0;
    quoits::EventEnum EventEnum = quoits::EventEnum::NONE;
    bool Claimed = false;
    /// The purchases made, in the order of the conditions.
    std::vector<ShopKeyPriceStock> ShopKeyPriceStocks;

    /// Neither is stored. Without them the event is not available.
    std::optional<RemoteConfigEvent> _configEvent;
    std::optional<EventDesctiptor> _eventDescriptor;

    EventPlayerData() = default;
    EventPlayerData(quoits::EventEnum eventEnum, int id) : EpochDate(id), EventEnum(eventEnum) { Clear(); }

    /// Forgets the purchases of an event that is available.
    void Clear();
    void Load() {}

    const std::optional<RemoteConfigEvent>& GetRemoteConfigEvent() const { return _configEvent; }
    /// Raises an error without one.
    const EventDesctiptor& GetDesctiptor() const;
    /// Whether condition `i` has been met.
    bool IsFinish(int i) const;
    EventState GetState() const;
    bool IsExpired() const;
};

}  // namespace quoits

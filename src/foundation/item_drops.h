#pragma once

#include <boost/describe/enum.hpp>

namespace quoits {

BOOST_DEFINE_ENUM_CLASS(ItemType, None, Gold, Magnetic, Rocket, Shield, Ultimate, PowerUp, Medal,
                        CricleBullet, SwitchPlane)

/// The base of the records that `VarnExtensions::TakeUniqueByWeight` draws.
struct BaseWeightClass {
    int Weight = 0;
};

struct ItemDropWeight : BaseWeightClass {
    quoits::ItemType ItemType = quoits::ItemType::None;
};

struct RandomWeight {
    int weight = 0;
    int order = 0;
};

/// How much of each kind is dropped. Each pair of fields is a range, and each getter draws a count from one.
struct ItemDropGroup {
    int Amount = 0;
    float PowerUp = 0;
    float PowerUp2 = 0;
    float Items = 0;
    float Items2 = 0;
    float Switchs = 0;
    float Switchs2 = 0;
    float Gold = 0;
    float Gold2 = 0;

    int GetPowerUp() const;
    int GetItems() const;
    int GetSwitchs() const;
    int GetGold() const;
};

}  // namespace quoits

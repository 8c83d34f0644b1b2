#include "foundation/item_drops.h"

#include "engine/reflect/describe.h"
#include "foundation/random_picks.h"

namespace quoits {
namespace {

int DrawCount(float min, float max) {
    return VarnExtensions::RandomToInt(RandomRange(min, max));
}

}  // namespace

QUOITS_TYPE(BaseWeightClass, void, Weight);
QUOITS_TYPE(ItemDropWeight, BaseWeightClass, ItemType);
QUOITS_TYPE(RandomWeight, void, weight, order);
QUOITS_TYPE(ItemDropGroup, void, Amount, PowerUp, PowerUp2, Items, Items2, Switchs, Switchs2, Gold, Gold2);

int ItemDropGroup::GetPowerUp() const {
    return DrawCount(PowerUp, PowerUp2);
}

int ItemDropGroup::GetItems() const {
    return DrawCount(Items, Items2);
}

int ItemDropGroup::GetSwitchs() const {
    return DrawCount(Switchs, Switchs2);
}

int ItemDropGroup::GetGold() const {
    return DrawCount(Gold, Gold2);
}

}  // namespace quoits

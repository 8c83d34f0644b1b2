#include "foundation/item_drops.h"

#include "foundation/random_picks.h"

namespace quoits {
namespace {

int DrawCount(float min, float max) {
    return VarnExtensions::RandomToInt(RandomRange(min, max));
}

}  // namespace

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

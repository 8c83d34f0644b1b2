/*
 * Runs for four seconds and prints the two saved player files.
 */
#include "data/player_data_controller.h"

#include "game_support/kernel_test.h"

namespace quoits {
TEST_F(KernelTest, Smoke) { Wait(4); std::cout << TheDisk().Content("PlayerData.json") << TheDisk().Content("PlayerDailyData.json"); }
}

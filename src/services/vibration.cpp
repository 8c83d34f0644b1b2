/*
 * Forwards vibration requests to the `Device` port and keeps no state between calls; a pattern and
 * its repeat value are handed over together as one argument.
 */
#include "services/vibration.h"

#include "data/player_data_controller.h"
#include "engine/ports/device.h"

namespace quoits::Vibration {
namespace {

constexpr std::int64_t kUsualMilliseconds = 250;

}  // namespace

void Vibrate(std::int64_t milliseconds) {
    if (PlayerDataController::PlayerData().IsVibrationEnable.BoolValue()) Use<Device>().Vibrate(milliseconds);
}

void Vibrate() {
    Use<Device>().Vibrate(kUsualMilliseconds);
}

void Vibrate(std::vector<std::int64_t> pattern, int repeat) {
    Use<Device>().Vibrate({std::move(pattern), repeat});
}

void Cancel() {
    Use<Device>().CancelVibration();
}

}  // namespace quoits::Vibration

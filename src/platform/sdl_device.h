#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/ports/device.h"

namespace quoits {

/// A Linux desktop. It vibrates with the rumble of a controller or haptic device, looked for when first
/// needed.
class SdlDevice final : public Device {
public:
    /// `opener` is the program that is given a link as its one argument.
    explicit SdlDevice(std::string opener = "xdg-open");
    ~SdlDevice() override;

    std::string Language() const override;

    void Poll() override;
    bool IsBusy() const override;
    void Reset() override { CancelVibration(); }

private:
    class Motor;

    bool Launch(const std::string& address) override;
    void StartVibration(const VibrationPattern& pattern) override;
    void AdvanceVibration();
    void ReapOpeners();

    std::string _opener;
    std::vector<pid_t> _runningOpeners;

    std::unique_ptr<Motor> _motor;
    VibrationPattern _pattern;
    int _nextStep = 0;
    std::chrono::steady_clock::time_point _nextStepTime;
};

}  // namespace quoits

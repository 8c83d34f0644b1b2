#include "platform/sdl_device.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace quoits {
namespace {

/// The longest that SDL rumbles.
constexpr std::int64_t kLongestStepMs = 0xFFFF;

/// Starts `program` in a session of its own, so that it outlives the game's terminal. Returns an errno value.
int Spawn(pid_t& child, std::string program, std::string argument) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    const int result = posix_spawnp(&child, program.c_str(), &files, &attributes, arguments.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    return result;
}

}  // namespace

/// The first controller that can rumble, or else the first haptic device.
class SdlDevice::Motor {
public:
    Motor() : _started(SDL_InitSubSystem(kSubsystems) == 0) {}

    ~Motor() {
        _haptic.reset();
        _controller.reset();
        if (_started) SDL_QuitSubSystem(kSubsystems);
    }

    void Run(Uint32 milliseconds) {
        constexpr float kStrength = 0.6F;
        constexpr auto kSpeed = static_cast<Uint16>(kStrength * 0xFFFF);
        if (!_started) return;
        FindDevice();
        if (_controller) {
            SDL_JoystickRumble(_controller.get(), kSpeed, kSpeed, milliseconds);
        } else if (_haptic) {
            SDL_HapticRumblePlay(_haptic.get(), kStrength, milliseconds);
        }
    }

    void Stop() {
        if (_controller) SDL_JoystickRumble(_controller.get(), 0, 0, 0);
        if (_haptic) SDL_HapticRumbleStop(_haptic.get());
    }

private:
    static constexpr Uint32 kSubsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

    /// Looks again only when something has been plugged in or out.
    void FindDevice() {
        if (_controller && SDL_JoystickGetAttached(_controller.get()) == SDL_FALSE) _deviceCount = -1;
        const int count = SDL_NumJoysticks() + SDL_NumHaptics();
        if (std::exchange(_deviceCount, count) == count) return;
        _controller.reset();
        _haptic.reset();
        for (int i = 0; i < SDL_NumJoysticks() && !_controller; ++i) {
            _controller.reset(SDL_JoystickOpen(i));
            if (_controller && SDL_JoystickHasRumble(_controller.get()) == SDL_FALSE) _controller.reset();
        }
        for (int i = 0; i < SDL_NumHaptics() && !_controller && !_haptic; ++i) {
            _haptic.reset(SDL_HapticOpen(i));
            if (_haptic && SDL_HapticRumbleInit(_haptic.get()) != 0) _haptic.reset();
        }
    }

    bool _started;
    int _deviceCount = -1;
    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> _controller{nullptr, SDL_JoystickClose};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _haptic{nullptr, SDL_HapticClose};
};

SdlDevice::SdlDevice(std::string opener) : _opener(std::move(opener)) {}

SdlDevice::~SdlDevice() = default;

std::string SdlDevice::Language() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string_view language = locales && locales->language != nullptr ? locales->language : "";
    // The locales "C" and "POSIX" name no language.
    const bool isCode = !language.empty() && std::ranges::all_of(language, SDL_islower);
    return std::string(isCode ? language : "en");
}

void SdlDevice::Poll() {
    AdvanceVibration();
    ReapOpeners();
}

/// A vibration goes on from frame to frame, and an opener that has ended waits to be reaped.
bool SdlDevice::IsBusy() const {
    return HasIndex(_pattern.durations, _nextStep) || !_runningOpeners.empty();
}

// SDL_OpenURL would report success even where there is no opener to run.
bool SdlDevice::Launch(const std::string& address) {
    pid_t child = 0;
    if (const int error = Spawn(child, _opener, address); error != 0) {
        Log::Warning("cannot run {} to open '{}': {}", _opener, address, std::strerror(error));
        return false;
    }
    _runningOpeners.push_back(child);
    return true;
}

void SdlDevice::ReapOpeners() {
    std::erase_if(_runningOpeners, [this](pid_t child) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == 0) return false;
        if (status != 0) Log::Warning("{} found nothing to open a link with", _opener);
        return true;
    });
}

void SdlDevice::StartVibration(const VibrationPattern& pattern) {
    if (_motor) _motor->Stop();
    _pattern = pattern;
    _nextStep = 0;
    _nextStepTime = {};
    AdvanceVibration();
}

void SdlDevice::AdvanceVibration() {
    const auto now = std::chrono::steady_clock::now();
    while (HasIndex(_pattern.durations, _nextStep) && _nextStepTime <= now) {
        const std::int64_t duration = std::min(At(_pattern.durations, _nextStep), kLongestStepMs);
        if (_nextStep % 2 == 1 && duration > 0) {
            if (!_motor) _motor = std::make_unique<Motor>();
            _motor->Run(static_cast<Uint32>(duration));
        }
        _nextStepTime = now + std::chrono::milliseconds(duration);
        ++_nextStep;
    }
    // After the loop, which a repeating pattern of no length would otherwise never leave.
    if (_nextStep == SizeOf(_pattern.durations)) _nextStep = _pattern.repeatFrom;
}

}  // namespace quoits

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/curl_network.h"
#include "platform/driver.h"
#include "support/memory_storage.h"
#include "support/temp_folder.h"

namespace quoits {

/// A running engine on a simulated clock of 50 frames a second, which starts on Monday 2026-03-02 at noon.
/// Assets are looked for in those that the test adds, then in tests/fixtures/, then in the shipped ones.
/// The data folder is in memory, sound and the device are recorded, and the network is real.
/// `Driver` has the frames, the pointer and keys, the screen (540 by 960) and `Screenshot`.
/// The test fails on any error line that it does not take.
///
/// Tests run in the root of the source tree.
class EngineTest : public testing::Test, public Driver {
protected:
    EngineTest();
    ~EngineTest() override;

    void AddAsset(std::string_view path, std::string_view content) const;
    /// Takes back what `AddAsset` has added there, if anything.
    void RemoveAsset(std::string_view path) const { std::filesystem::remove(_assets.Path() / path); }
    /// Adds `json` as a scene and loads it.
    void LoadScene(std::string_view json, const std::string& name = "Test") const;

    /// Gives the requests in flight real time, which frames do not, and runs the frame that delivers them.
    void WaitForAnswers();

    /// Closes the application in an orderly way, and starts an engine without scenes on the same ports.
    void Restart();
    /// The same, but nobody is told: as after a kill.
    void RestartAfterKill();

    /// The first object of that name in a loaded scene, switched on or not. Raises an error without one.
    static SceneObject& Object(std::string_view name);
    template <class T>
    static T& Get(std::string_view objectName) {
        return Object(objectName).RequireComponent<T>();
    }

    /// The error lines since the last call: `EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("...")))`.
    std::vector<std::string> TakeErrors();
    /// Every line so far, errors included.
    const std::vector<std::string>& LogLines() const { return _lines; }

    MemoryDisk& TheDisk() { return _storage.Disk(); }
    CurlNetwork& TheNetwork() { return _network; }

private:
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    LogListener _listener;
    TempFolder _assets;
    MemoryStorage& _storage = ThePorts().Provide<Storage, MemoryStorage>();
    CurlNetwork& _network = ThePorts().Provide<Network, CurlNetwork>();
};

/// The message of the error that `step` raises; "no error" when it runs through.
template <class Step>
std::string ErrorOf(const Step& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace quoits

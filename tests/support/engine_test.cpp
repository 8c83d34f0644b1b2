#include "support/engine_test.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/math/math.h"
#include "engine/ports/assets.h"
#include "engine/ports/input.h"
#include "engine/ports/random.h"

namespace quoits {

using namespace std::chrono_literals;

EngineTest::EngineTest()
    : _listener([this](const LogLine& line) {
          _lines.push_back(line.text);
          if (line.IsError()) _errors.push_back(line.text);
      }),
      _clock(&_ports.Provide<Clock, SimulatedClock>(std::chrono::local_days(2026y / 3 / 2) + 12h)) {
    _ports.Provide<Assets, FolderAssets>(
        std::vector<std::filesystem::path>{_assets.Path(), "tests/fixtures", "assets"});
    _ports.Provide<RandomSource>(1);
    _ports.Provide<Input>();
    _engine.emplace(_ports);
}

EngineTest::~EngineTest() {
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "error lines that the test did not expect";
}

void EngineTest::AddAsset(std::string_view path, std::string_view content) const {
    _assets.Write(path, content);
}

void EngineTest::LoadScene(std::string_view json, const std::string& name) const {
    AddAsset(fmt::format("scenes/{}.json", name), json);
    Scenes::Load(name);
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _clock->Advance(kFrameSeconds);
        _engine->Frame();
    }
}

void EngineTest::Wait(double seconds) {
    Frames(RoundToInt(seconds / kFrameSeconds));
}

void EngineTest::WaitForAnswers() {
    _network.WaitForAnswers();
    Frames();
}

void EngineTest::Restart() {
    _engine->Quit();
    RestartAfterKill();
}

void EngineTest::RestartAfterKill() {
    _engine.emplace(_ports);
}

SceneObject& EngineTest::Object(std::string_view name) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsActive()) continue;
        for (const Ref<Transform>& transform :
             root->GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
            if (&transform->Object() != root.Get() && transform->ObjectName() == name)
                return transform->Object();
        }
    }
    throw Error("there is no object '{}'", name);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace quoits

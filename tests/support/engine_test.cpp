/*
 * Brings up an engine on test ports, records its log, and fails the test over errors that nobody
 * took. Restarts reuse the ports, so the disk's content carries over.
 */
#include "support/engine_test.h"

#include <utility>

#include "engine/base/error.h"
#include "platform/setup.h"

namespace quoits {

using namespace std::chrono_literals;

// The listener is set up before the engine starts, so errors during the start are caught too.
EngineTest::EngineTest()
    : Driver(std::chrono::local_days(2026y / 3 / 2) + 12h), _listener([this](const LogLine& line) {
          _lines.push_back(line.text);
          if (line.IsError()) _errors.push_back(line.text);
      }) {
    ProvideContentPorts(ThePorts(), {_assets.Path(), "tests/fixtures", "assets"}, 1);
    ProvideServicePorts(ThePorts());
    StartEngine();
}

EngineTest::~EngineTest() {
    // Stopping comes first so that errors logged while shutting down are counted.
    StopEngine();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "error lines that the test did not expect";
}

void EngineTest::AddAsset(std::string_view path, std::string_view content) const {
    _assets.Write(path, content);
}

void EngineTest::LoadScene(std::string_view json, const std::string& name) const {
    AddAsset(fmt::format("scenes/{}.json", name), json);
    Scenes::Load(name);
}

void EngineTest::WaitForAnswers() {
    _network.WaitForAnswers();
    Frames();
}

void EngineTest::Restart() {
    TheEngine().Quit();
    RestartAfterKill();
}

void EngineTest::RestartAfterKill() {
    StartEngine();
}

SceneObject& EngineTest::Object(std::string_view name) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (!root->IsActive()) continue;
        for (const Ref<Transform>& transform :
             root->GetComponentsInChildren<Transform>(Search::IncludeInactive)) {
            // Inactive objects below an active root are found, but a root itself is not matched,
            // and an inactive root is skipped with all its children.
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

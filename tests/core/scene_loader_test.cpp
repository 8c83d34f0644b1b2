/*
 * Loads two scenes with two loaders each and checks that the kernel comes up a single time and
 * stays after its own scene is gone.
 */
#include "core/scene_loader.h"

#include "core/kernel.h"
#include "support/engine_test.h"

namespace quoits {
namespace {

using SceneLoaderTest = EngineTest;

TEST_F(SceneLoaderTest, HoweverManyLoadersWakeTheKernelComesUpOnceAndOutlivesItsScene) {
    constexpr std::string_view kTwoLoaders = R"([{"name": "A", "components": {"SceneLoader": {}}},
                                                 {"name": "B", "components": {"SceneLoader": {}}}])";
    int signals = 0;
    SceneLoader::SubjectKernelLoaded->Subscribe(
        [&] { signals += RxKernel::Instance && *SceneLoader::IsKernelLoaded; });
    LoadScene(kTwoLoaders, "First");
    Frames(5);
    LoadScene(kTwoLoaders, "Second");
    Frames(5);

    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(Scenes::IsLoaded("Kernel"));
    EXPECT_TRUE(RxKernel::Instance && BaseKernel::Instance && ServiceManager::Instance);
}

}  // namespace
}  // namespace quoits

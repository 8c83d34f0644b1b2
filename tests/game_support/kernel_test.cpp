/*
 * Brings up the kernel scene on a bare engine within ten frames, and does so again after each kind
 * of restart.
 */
#include "game_support/kernel_test.h"

#include "core/scene_loader.h"
#include "data/database_loader.h"

namespace quoits {

void StartKernel(Driver& driver) {
    constexpr int kMostFrames = 10;
    DatabaseLoader::Load();
    StartRoutine(SceneLoader::LoadKernelScene());
    for (int frame = 0; !*SceneLoader::IsKernelLoaded; ++frame) {
        if (frame == kMostFrames) throw Error("the kernel scene does not load");
        driver.Frames();
    }
    // One frame more, for the kernel's services to register.
    driver.Frames();
}

void KernelTest::Restart() {
    EngineTest::Restart();
    StartKernel(*this);
}

void KernelTest::RestartAfterKill() {
    EngineTest::RestartAfterKill();
    StartKernel(*this);
}

}  // namespace quoits

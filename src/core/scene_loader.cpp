/*
 * Loads the kernel scene once and tells waiting views when it is up. Routines that overlap share
 * one load handle, and each waits on it frame by frame.
 */
#include "core/scene_loader.h"

#include <memory>

#include "animation/base_rx_animator.h"
#include "core/kernel.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"

namespace quoits {

QUOITS_TYPE(SceneLoader, BaseView, Animators);

namespace {

Static<std::shared_ptr<SceneLoad>> kernelLoad;

}  // namespace

Routine SceneLoader::LoadKernelScene() {
    if (!*kernelLoad) *kernelLoad = Scenes::LoadAsync(EnumName(SceneEnum::Kernel));
    while (!(*kernelLoad)->isDone) {
        co_await NextFrame{};
    }
    // The first routine to get here signals; the others stop. The flag goes up before the signal,
    // so a view that wakes during it does not wait for a value already sent.
    if (*IsKernelLoaded) co_return;
    *IsKernelLoaded = true;
    SubjectKernelLoaded->OnNext(true);
    Scenes::Unload(EnumName(SceneEnum::Kernel));
}

void SceneLoader::OnWake() {
    BaseView::OnWake();
    if (!RxKernel::Instance) StartRoutine(LoadKernelScene());
}

}  // namespace quoits

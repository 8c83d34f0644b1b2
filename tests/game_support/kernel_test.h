#pragma once

#include "support/engine_test.h"

namespace quoits {

/// Loads the settings and the kernel scene, and runs frames until the kernel's services have registered. It
/// is for an `EngineTest` that has something to arrange first: an asset, a saved file, a view that waits.
void StartKernel(Driver& driver);

/// An engine with the kernel up, as a view finds it in the game. The player's records are made on first use.
class KernelTest : public EngineTest {
protected:
    KernelTest() { StartKernel(*this); }

    /// As in `EngineTest`, and the kernel is started again. Settings assets that the test has added take
    /// effect from then on.
    void Restart();
    void RestartAfterKill();
};

}  // namespace quoits

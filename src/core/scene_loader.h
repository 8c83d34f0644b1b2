#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "core/view.h"
#include "engine/base/static.h"

namespace quoits {

class BaseRxAnimator;

/// The scenes of the game, which are loaded by these names.
BOOST_DEFINE_ENUM_CLASS(SceneEnum, Intro, Kernel, Menu)

/// Brings up the kernel if there is none, so that the scene it stands in can be started by itself.
class SceneLoader : public BaseView {
public:
    static inline Static<bool> IsKernelLoaded;
    /// Gives one value, when the kernel scene has loaded.
    static inline Static<Subject<bool>> SubjectKernelLoaded;

    /// Ends when the kernel is up. The scene is loaded once, however many ask for it.
    static Routine LoadKernelScene();

    std::vector<Ref<BaseRxAnimator>> Animators;

protected:
    void OnWake() override;
};

}  // namespace quoits

#pragma once

#include "core/view.h"
#include "engine/base/static.h"

namespace quoits {

class SceneLoader : public BaseView {
public:
    static inline Static<bool> IsKernelLoaded;
    /// Gives one value, when the kernel scene has loaded.
    static inline Static<Subject<bool>> SubjectKernelLoaded;
};

}  // namespace quoits

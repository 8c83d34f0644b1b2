#pragma once

#include <functional>

#include "engine/base/ref.h"

namespace quoits {

class BaseView;
class Canvas;
class Image;
class LocationManager;
class MyDialogController;

/// What the floors under the interface ask of the shell. The shell fills it in when it registers, and it is
/// empty again once that shell is gone.
struct ShellHandle {
    Ref<BaseView> shell;
    /// Holds the loading screen and the dialogs.
    Ref<Canvas> canvas;
    /// The banner's area, which the ad service sizes and shows, and the panel in it that makes the room.
    Ref<Canvas> bannerArea;
    Ref<Image> bannerPanel;
    Ref<MyDialogController> dialogController;
    /// The named places of the current popup, or of the top bar where the current screen shows it; null
    /// without either.
    std::function<Ref<LocationManager>()> locations;

    static void Register(ShellHandle handle);
    /// Whether a shell has registered and is still there.
    static bool Exists();
    /// Raises an error while there is no shell.
    static const ShellHandle& Get();
};

}  // namespace quoits

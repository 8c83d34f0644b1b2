#pragma once

#include <string>

#include "engine/base/static.h"
#include "engine/widgets/gui.h"

namespace quoits {

/// Two lines at the top of the screen: how long a frame takes, and how long the start-up took.
class FPSDisplay final : public GuiPanel {
public:
    /// Game time at the beginning and the end of the intro.
    static inline Static<float> startTime;
    static inline Static<float> thisTime;
    /// Shown at the end of the second line.
    static std::string& Message();

    bool SetTargetFPS = false;
    int TargetFPS = 60;

    std::string FrameTimeText() const;
    static std::string SettingsText();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGui(Gui& gui) override;

    /// Smoothed, in seconds.
    float deltaTime = 0;
    Rect _rect;
    Rect _rect2;
};

}  // namespace quoits

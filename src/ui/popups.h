#pragma once

#include "engine/base/static.h"
#include "ui/in_screen_popup.h"

namespace quoits {

class WinPopup final : public InScreenPopup {
public:
    /// Seconds from the start of the show.
    float delayFirework = 0.75F;
    Ref<SceneObject> firework;

private:
    void Prepare() override;
    void Celebrate() const;

    Subscription _celebration;
};

class PausePopup final : public InScreenPopup {
public:
    Ref<Button> BackToHome;

private:
    void Prepare() override {}
};

class RateUsPopup final : public InScreenPopup {
public:
    /// Whether it has been offered in this run.
    static inline Static<bool> ShowToday;

    /// Whether the player has rated the game; a stored setting.
    static bool RateUs();
    static void SetRateUs(bool rated);

private:
    void Prepare() override { *ShowToday = true; }
};

class SettingPopup final : public InScreenPopup {
    void Prepare() override {}
};

class PolicyPopup final : public InScreenPopup {
    void Prepare() override {}
};

class GameOverPopup final : public InScreenPopup {
    void Prepare() override {}
};

class VictoryPopup final : public InScreenPopup {
    void Prepare() override {}
};

class ContinuePopup final : public InScreenPopup {
public:
    float t = 0;

private:
    void Prepare() override {}
};

}  // namespace quoits

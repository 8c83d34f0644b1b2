/*
 * Gives the win popup its delayed celebration and keeps the rating answer in the stored settings.
 * Preparing the win popup hides the firework and starts a timer, whose end plays the sound, shows
 * the firework and signals the wave event.
 */
#include "ui/popups.h"

#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/timing.h"

namespace quoits {
namespace {

constexpr std::string_view kRatedKey = "rate_us";

}  // namespace

QUOITS_TYPE(WinPopup, InScreenPopup, delayFirework, firework);
QUOITS_TYPE(PausePopup, InScreenPopup, BackToHome);
QUOITS_TYPE(RateUsPopup, InScreenPopup);
QUOITS_TYPE(SettingPopup, InScreenPopup);
QUOITS_TYPE(PolicyPopup, InScreenPopup);
QUOITS_TYPE(GameOverPopup, InScreenPopup);
QUOITS_TYPE(VictoryPopup, InScreenPopup);
QUOITS_TYPE(ContinuePopup, InScreenPopup, t);

void WinPopup::Prepare() {
    firework->SetActive(false);
    // Ends the timer of an earlier show, so that two shows within the delay do not celebrate
    // twice.
    _celebration.Dispose();
    _celebration = Own(VarnExtensions::Timer(delayFirework, [this] { Celebrate(); }));
}

void WinPopup::Celebrate() const {
    // A quick player is in the next level by now, whose towers must not answer the signal.
    if (!Object().IsActive()) return;
    RxAudioManager::Play(SoundEnum::WinPopupSound);
    firework->SetActive(true);
    SubjectController::OnWaveEvent->OnNext(WaveEvent::Firework);
}

bool RateUsPopup::RateUs() {
    // Only a stored 1 counts as rated, which is what SetRateUs writes for true.
    return StoredSettings::GetInt(kRatedKey) == 1;
}

void RateUsPopup::SetRateUs(bool rated) {
    StoredSettings::SetInt(kRatedKey, rated ? 1 : 0);
}

}  // namespace quoits

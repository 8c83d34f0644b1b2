/*
 * Fills the views of the house ads with tips and keeps their time. A banner goes on to the next
 * tip at a steady interval, while a card keeps the tip it was opened with. When a reward is on
 * offer, the card adds up the time it has been watched, tick by tick, and calls back once that is
 * enough.
 */
#include "platform/services/house_ad_views.h"

#include "engine/engine.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "engine/text/format.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace quoits {

QUOITS_TYPE(HouseAdTip, void, picture, title, text);
QUOITS_TYPE(HouseAdView, Component, tips, picture, title, text);
QUOITS_TYPE(HouseAdBanner, HouseAdView, strip, secondsPerTip);
QUOITS_TYPE(HouseAdCard, HouseAdView, waiting, progress, countdown, countdownFormat, earned, plain,
            secondsToEarn)
    .Operation<&HouseAdCard::Close>("Close");

void HouseAdView::ShowTip(int number) const {
    // With 3 tips, number 4 shows tip 4 % 3 = 1. The lower bound of 1 avoids a division by zero,
    // but the list still needs a tip to show.
    const HouseAdTip& tip = At(tips, number % std::max(SizeOf(tips), 1));
    picture->sprite = tip.picture;
    title->text = tip.title;
    text->text = tip.text;
}

float HouseAdBanner::HeightInPixels() const {
    return strip->sizeDelta->y * RequireComponent<Canvas>().ScaleFactor();
}

void HouseAdBanner::OnWake() {
    ShowTip(0);
    Own(Streams::Interval(secondsPerTip).Subscribe([this](std::int64_t tick) {
        // Tip 0 is up from waking, so tick 0 brings tip 1.
        ShowTip(static_cast<int>(tick) + 1);
    }));
}

void HouseAdCard::Open(int tipNumber, Action onEarned) {
    ShowTip(tipNumber);
    _onEarned = std::move(onEarned);
    plain->SetActive(!_onEarned);
    waiting->SetActive(bool(_onEarned));
    earned->SetActive(false);
    if (!_onEarned) return;
    // Set before the first `CountDown`, which would otherwise count all the time since zero as
    // watched.
    _lastTick = Time::Real();
    _ticks = OwnUntilDisabled(Streams::EveryTick().Subscribe([this] { CountDown(); }));
    // Fills in the bar and the number without waiting for a tick. It comes after `_ticks` is set,
    // because it may already dispose of it.
    CountDown();
}

void HouseAdCard::CountDown() {
    const double elapsed = Time::Real() - std::exchange(_lastTick, Time::Real());
    // `_lastTick` has moved on either way, so time spent minimised is dropped, not made up later.
    if (!Engine::Current().IsMinimised()) _watched += elapsed;
    progress->fillAmount = static_cast<float>(_watched / secondsToEarn);
    // Rounded up: with 5 seconds to earn and 3.2 watched, 1.8 are left and the label says 2.
    countdown->text = FormatText(countdownFormat, {std::int64_t{CeilToInt(secondsToEarn - _watched)}});
    if (!Time::Reached(_watched, secondsToEarn)) return;
    // Ends the ticks first, so that the reward is given once.
    _ticks.Dispose();
    waiting->SetActive(false);
    earned->SetActive(true);
    _onEarned();
}

}  // namespace quoits

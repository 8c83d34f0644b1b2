/*
 * Drives the gift countdown with a one-second stream: each tick raises the counted seconds, works
 * out the remainder and, at 0, stops the stream and announces the gift. NextOnlineGift then moves
 * the day's step on and starts the next count. The counted seconds are static state, stored at
 * multiples of ten and when a gift falls due or is passed.
 */
#include "economy/timer_controller.h"

#include <algorithm>

#include "data/database_loader.h"
#include "data/player_data_controller.h"
#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"

namespace quoits {

QUOITS_TYPE(TimerController, SingletonBehaviour)
    .Operation<&TimerController::StartCounting>("StartCounting")
    .Operation<&TimerController::NextOnlineGift>("NextOnlineGift");

namespace {

constexpr double kDayTestInterval = 5;
constexpr int kSecondsBetweenStores = 10;

void StoreCount(int seconds) {
    StoredSettings::SetInt("OnlineGiftTimer", seconds);
}

void RefreshBadges() {
    SubjectController::OnNotifyCheckerSubject->OnNext(NotifyEnum::OnlineGift);
}

bool AreGiftsFinished() {
    return PlayerDataController::PlayerDailyData().FinishOnlineGift();
}

int SecondsLeft() {
    if (AreGiftsFinished()) return 0;
    const int step = PlayerDataController::PlayerDailyData().OnlineGiftStep;
    const int wait = At(DatabaseLoader::MyGameSettings().onlineRewards, step).parameter;
    // A wait of 60 with 45 counted gives 15; a count beyond the wait gives 0, which the due tests
    // rely on.
    return std::max(wait - TimerController::OnlineGiftTimer->Value(), 0);
}

}  // namespace

void TimerController::Register() {
    SingletonBehaviour::Register();
    Own(OnlineGiftTimer->Where([](int seconds) { return seconds % kSecondsBetweenStores == 0; })
            .Subscribe(StoreCount));
    Own(Streams::Interval(kDayTestInterval).Subscribe([] {
        if (ReactivePlayerDailyData::IsNewDay()) PlayerDataController::OnNewDay();
    }));
}

void TimerController::StartCounting() {
    // Ends a count that is still running, as two streams would add two seconds for each one that
    // passes.
    _disposable.Dispose();
    OnlineGiftRemain->Set(SecondsLeft());
    // If the count is already due, the stream still starts and its first tick announces the gift.
    if (!AreGiftsFinished()) _disposable = Own(Streams::Interval(1).Subscribe([this] { CountSecond(); }));
    *Started = true;
    RefreshBadges();
}

void TimerController::CountSecond() {
    OnlineGiftTimer->Set(OnlineGiftTimer->Value() + 1);
    OnlineGiftRemain->Set(SecondsLeft());
    if (OnlineGiftRemain->Value() > 0) return;
    // Stopped before the announcement, so that a count which a listener starts in response is not
    // the one cancelled.
    _disposable.Dispose();
    SubjectGiftReady.OnNext(true);
    StoreCount(OnlineGiftTimer->Value());
    RefreshBadges();
}

void TimerController::NextOnlineGift() {
    if (OnlineGiftRemain->Value() == 0) {
        ReactivePlayerDailyData& today = PlayerDataController::PlayerDailyData();
        ++today.OnlineGiftStep;
        today.Save();
        OnlineGiftTimer->Set(0);
        StoreCount(0);
        RefreshBadges();
        // StartCounting reads both the step and the timer, so they are changed before this.
        if (!AreGiftsFinished()) StartCounting();
    }
    SubjectNewOnlineGift.OnNext(true);
}

}  // namespace quoits

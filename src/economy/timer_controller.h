#pragma once

#include "core/kernel.h"

namespace quoits {

/// Counts the seconds of play towards the next of the day's online gifts. It also notices a new day that
/// neither midnight nor a return of focus has brought, as when the clock is set.
class TimerController final : public SingletonBehaviour {
public:
    /// Seconds counted towards the current gift, and seconds left until it.
    static inline Static<IntReactiveProperty> OnlineGiftTimer;
    static inline Static<IntReactiveProperty> OnlineGiftRemain;
    /// Whether a count has been started in this run.
    static inline Static<bool> Started;

    Subject<bool> SubjectNewOnlineGift;
    Subject<bool> SubjectGiftReady;

    void StartCounting();
    /// Moves on to the next gift, if the current one is due. Granting it is the caller's business.
    void NextOnlineGift();

private:
    void Register() override;
    void CountSecond();

    Subscription _disposable;
};

}  // namespace quoits

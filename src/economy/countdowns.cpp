/*
 * Writes the time left until a moment into labels and acts when it runs out. CountDownView and
 * SubscriptionCountDownView store the target moment and take the difference from the clock at
 * every tick, so late ticks do not add up to an error. CountDownOnlineGift instead shows the
 * seconds that TimerController publishes.
 */
#include "economy/countdowns.h"

#include <algorithm>
#include <utility>

#include "data/player_data_controller.h"
#include "economy/timer_controller.h"
#include "engine/reflect/describe.h"
#include "engine/rx/streams.h"
#include "engine/widgets/label.h"
#include "foundation/dates.h"
#include "foundation/timing.h"

namespace quoits {

QUOITS_TYPE(CountDownView, BaseView, Txt);
QUOITS_TYPE(CountDownToNextDayScript, Component, _txtResetIn);
QUOITS_TYPE(CountDownOnlineGift, BaseView, StartAutomatically)
    .Operation<&CountDownOnlineGift::CheckCountDown>("CheckCountDown");
QUOITS_TYPE(SubscriptionCountDownView, BaseView, Key, Text);

namespace {

using std::chrono::days;
using Span = DateTime::duration;

/// Well under a second, so that no second is skipped on the label.
constexpr double kRefreshInterval = 0.3333;

// Never negative, so a comparison with zero is enough to tell that a count is over.
Span TimeUntil(DateTime moment) {
    return std::max(moment - Use<Clock>().Now(), Span::zero());
}

std::string ClockText(Span span) {
    // The remainder drops whole days: 26 hours give "02:00:00". Fractions of a second are cut off,
    // so the text can read zeros shortly before the count is over.
    const std::chrono::hh_mm_ss time(span % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace

// A count that is still running is dropped here, and its action with it, without being run.
void CountDownView::Aim(DateTime countTo, Action action) {
    _countTo = countTo;
    _action = std::move(action);
    _disposable.Dispose();
}

void CountDownView::StartCountDown(DateTime countTo, Action action) {
    Aim(countTo, std::move(action));
    // If the moment has passed, the action has already run inside SetText and may have started
    // another count. Returning here keeps that count's subscription from being replaced.
    if (SetText()) return;
    _disposable = OwnUntilDisabled(Streams::Interval(kRefreshInterval).Subscribe([this] { SetText(); }));
}

void CountDownView::StartCountDownToNextDay(Action action) {
    Aim(Today() + days(1), std::move(action));
    _disposable = Own(Streams::Interval(1).Subscribe([this] { SetText(); }));
}

bool CountDownView::SetText() {
    const Span left = TimeUntil(_countTo);
    Txt->text = ClockText(left);
    if (left > Span::zero()) return false;
    // This count is put away first: the action may start the next.
    _disposable.Dispose();
    // The action is moved out before it runs, so it runs once, and a count that it starts can
    // store an action of its own.
    if (const Action action = std::exchange(_action, {})) action();
    return true;
}

void CountDownToNextDayScript::OnEnable() {
    if (!_txtResetIn) _txtResetIn = GetComponent<StyledLabel>();
    SetLabelTime();
    BehaviourExtensions::InvokeRepeating(
        *this, [this] { SetLabelTime(); }, 1);
}

void CountDownToNextDayScript::SetLabelTime() const {
    if (Object().IsActiveInHierarchy()) _txtResetIn->text = ClockText(TimeLeftToday());
}

void CountDownOnlineGift::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    SetActive(false);
    if (!StartAutomatically) return;
    CheckCountDown();
    Own(ServiceManager::GetService<TimerController>()->SubjectNewOnlineGift.Subscribe(
        [this] { CheckCountDown(); }));
}

void CountDownOnlineGift::CheckCountDown() {
    if (TimerController::OnlineGiftRemain->Value() <= 0) return;
    // Switched on before subscribing, since the subscription lasts only until the view is
    // disabled. Switching off at zero therefore ends it too.
    SetActive(true);
    _disposable.Dispose();
    _disposable = OwnUntilDisabled(TimerController::OnlineGiftRemain->Subscribe([this](int seconds) {
        const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
        RequireComponent<StyledLabel>().text =
            fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
        if (seconds <= 0) SetActive(false);
    }));
}

void SubscriptionCountDownView::OnEnable() {
    // Read again at each enabling, so a changed expiry date shows once the view has been off and
    // on.
    _countTo = PlayerDataController::GetSubscriptionExpiredDate(Key);
    if (SetText()) return;
    _disposable = OwnUntilDisabled(Streams::Interval(kRefreshInterval).Subscribe([this] { SetText(); }));
}

bool SubscriptionCountDownView::SetText() {
    const Span left = TimeUntil(_countTo);
    const auto wholeDays = left / days(1);
    // Two days, three hours and five minutes give "2DAYS-03:05:00"; under a day only the clock
    // part remains.
    Text->text = wholeDays > 0 ? fmt::format("{0}DAYS-{1}", wholeDays, ClockText(left)) : ClockText(left);
    if (left > Span::zero()) return false;
    _disposable.Dispose();
    return true;
}

}  // namespace quoits

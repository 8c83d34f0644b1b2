/*
 * Counts taps on buttons to reveal objects: `ClickToEnable` counts down and never hides its target
 * again, while `ClickToShow` weighs taps against passing time and hides its targets later.
 */
#include "ui/tap_counters.h"

#include "engine/reflect/describe.h"
#include "engine/rx/time.h"
#include "engine/widgets/button.h"
#include "foundation/hierarchy.h"

namespace quoits {
namespace {

constexpr float kRevealSeconds = 10;

}  // namespace

QUOITS_TYPE(ClickToEnable, Component, count, target);

void ClickToEnable::OnFirstFrame() {
    Own(RequireComponent<Button>().OnClick().Subscribe([this] {
        // With `count` at 2, two clicks bring it to 0, and the third makes it -1 and switches the
        // target on.
        if (--count < 0) target->SetActive(true);
    }));
}

QUOITS_TYPE(ClickToShow, Component, count, target, n, btn, btnHide);

void ClickToShow::OnEnable() {
    VarnExtensions::SetActiveAll(target, false);
    OfferToHide(false);
    n = 0;
    OwnUntilDisabled(btn->OnClick().Subscribe([this] { CountTap(); }));
    OwnUntilDisabled(btnHide->OnClick().Subscribe([this] { StartOver(); }));
}

void ClickToShow::OnFrame() {
    n -= Time::Delta();
    VarnExtensions::SetActiveAll(target, IsRevealed());
}

void ClickToShow::CountTap() {
    if (n >= static_cast<float>(count)) return;
    n += 1;
    // With `count` at 3, a tap at 2.5 gives 3.5, which exceeds 3 and becomes 13.5; the targets
    // then stay for 10.5 seconds.
    if (IsRevealed()) n += kRevealSeconds;
    VarnExtensions::SetActiveAll(target, IsRevealed());
    OfferToHide(IsRevealed());
}

void ClickToShow::StartOver() {
    n = 0;
    OfferToHide(IsRevealed());
}

void ClickToShow::OfferToHide(bool offered) const {
    btn->SetActive(!offered);
    btnHide->SetActive(offered);
}

}  // namespace quoits

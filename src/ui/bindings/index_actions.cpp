/*
 * Turns an index into what an object shows: active or not, a colour, sprite, layout, text, digit
 * images or stars. The actions receive the index in Show, except ImageNumberText, which overrides
 * OnChanged and so stores _index itself. Where an index may lack an entry, HasIndex is asked
 * before At fetches it. Pictures and texts of the action's own object are written through the
 * output helpers, while the other targets are reached through fields.
 */
#include "ui/bindings/index_actions.h"

#include <algorithm>

#include "animation/rx_animator.h"
#include "engine/reflect/describe.h"
#include "engine/text/format.h"
#include "engine/widgets/layouts.h"
#include "ui/outputs.h"

namespace quoits {
namespace {

// Tells the toggles of both states, but starts the animator, which may be unset, only for on.
void Announce(bool isOn, const Ref<RxAnimator>& animatorWhenOn, const ToggleActions& toggles) {
    if (isOn && animatorWhenOn) animatorWhenOn->Animator_In();
    VarnExtensions::OnChangedAll(toggles, isOn);
}

template <class Target>
void SetColors(const std::vector<Ref<Target>>& targets, Color color) {
    for (const Ref<Target>& target : targets) target->color = color;
}

}  // namespace

// The second argument names the described base, or void for none; the member names after it must
// match the fields in the header.
QUOITS_TYPE(IndexBindingKey, void, type, index);
QUOITS_TYPE(AdsStateBindingAction, BaseIndexBindingAction, key, reverse, rxAnimatorWhenActive, toggles,
            activeThis);
QUOITS_TYPE(IndexBindingSetActive, BaseIndexBindingAction, value, reverse, myEnumCondition, parameter,
            otherValues, exceptInputs, rxAnimatorWhenActive, toggles);
QUOITS_TYPE(ActiveListItem, void, target, activeValue, reverse);
QUOITS_TYPE(IndexBindingSetActiveList, BaseIndexBindingAction, items);
QUOITS_TYPE(IndexBindingColorChange, BaseIndexBindingAction, Colors, TargetImages, TargetRenderers,
            TargetTexts, TargetStyledTexts);
QUOITS_TYPE(IndexBindingConditionSprite, BaseIndexBindingAction, Conditions, DefaultSprite);
QUOITS_TYPE(IndexBindingSpriteChange, BaseIndexBindingAction, Sprites);
QUOITS_TYPE(IndexBindingPosition, BaseIndexBindingAction, RectCopies);
QUOITS_TYPE(IndexBindingTextChange, BaseIndexBindingAction, displayFormat, toStringFormat, numberAdd,
            whenOutOfRange, from, to, removeHtmlTag)
    .Operation<&IndexBindingTextChange::GetFormat>("GetFormat");
QUOITS_TYPE(IndexBindingTextList, BaseIndexBindingAction, Texts);
QUOITS_TYPE(ImageNumberText, BaseIndexBindingAction, Imgs, Numbers, HorizontalLayoutGroup, numberAdd,
            TestShowNumber)
    .Operation<&ImageNumberText::Test>("Test");
QUOITS_TYPE(IndexScript, Component, Index);
QUOITS_TYPE(LazyLocatorIndexBindingAction, BaseIndexBindingAction, _container, _templates);
QUOITS_TYPE(StarStatusView, BaseIndexBindingAction, StarImages, StarSprites, Colors, UseFirstAsBg, UseSprite);

void AdsStateBindingAction::Show(int index) {
    // The inequality flips the match when reverse is set: with key.index 3 and reverse, index 3
    // gives off and index 4 gives on.
    const bool isOn = (index == key.index) != reverse;
    if (activeThis) SetActive(isOn);
    Announce(isOn, rxAnimatorWhenActive, toggles);
}

void IndexBindingSetActive::Show(int index) {
    // Filled by position, so the order here must stay that of IndexCondition's fields.
    const bool isOn =
        IndexCondition{value, reverse, myEnumCondition, parameter, otherValues, exceptInputs}.Valid(index);
    SetActive(isOn);
    Announce(isOn, rxAnimatorWhenActive, toggles);
}

void IndexBindingSetActiveList::Show(int index) {
    // Items are judged separately, so one index may switch on several targets or none.
    for (const ActiveListItem& item : items)
        item.target->SetActive((index == item.activeValue) != item.reverse);
}

void IndexBindingColorChange::Show(int index) {
    if (!HasIndex(Colors, index)) return;
    const Color color = At(Colors, index);
    SetColors(TargetImages, color);
    SetColors(TargetRenderers, color);
    SetColors(TargetTexts, color);
    SetColors(TargetStyledTexts, color);
}

void IndexBindingConditionSprite::Show(int index) {
    const Sprite* sprite = &DefaultSprite;
    for (const IndexConditionSprireItem& condition : Conditions) {
        // There is no break, so a later match replaces an earlier one; DefaultSprite stays only if
        // none holds.
        if (condition.Valid(index)) sprite = &condition.Sprite;
    }
    PictureOutputs::SetSprite(*this, *sprite);
}

void IndexBindingSpriteChange::Show(int index) {
    const bool hasSprite = HasIndex(Sprites, index);
    // Runs for both outcomes, so an index with a sprite enables again what an earlier one
    // disabled.
    PictureOutputs::ForEach(*this, [hasSprite](Component& output) { output.SetEnabled(hasSprite); });
    if (hasSprite) PictureOutputs::SetSprite(*this, At(Sprites, index));
}

void IndexBindingPosition::Show(int index) {
    const bool hasLayout = HasIndex(RectCopies, index);
    SetActive(hasLayout);
    if (hasLayout) At(RectCopies, index).Apply(GetRectTransform());
}

void IndexBindingTextChange::Show(int index) {
    // Tested on the raw index: with from 1, to 5 and numberAdd 1, index 5 shows 6 and index 6
    // shows whenOutOfRange.
    const bool inRange = from == to || (from <= index && index <= to);
    const std::string text =
        inRange ? FormatText(displayFormat, {FormatNumber(index + numberAdd, toStringFormat)})
                : whenOutOfRange;
    TextOutputs::SetText(*this, removeHtmlTag ? RemoveTags(text) : text);
}

void IndexBindingTextChange::GetFormat() {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kPlace = "{0}";
    displayFormat = RequireComponent<StyledLabel>().text;
    // Turns "Wave 12 of 5" into "Wave {0} of 5": the run 12 is replaced, the single digit 5 is
    // kept.
    for (auto start = displayFormat.find_first_of(kDigits); start != std::string::npos;) {
        // A run that reaches the end of the text gives npos, which min cuts to the size.
        auto end = std::min(displayFormat.find_first_not_of(kDigits, start), displayFormat.size());
        if (end - start >= 2) {
            displayFormat.replace(start, end - start, kPlace);
            // Resumes after the placeholder, since the text's length may have changed.
            end = start + kPlace.size();
        }
        start = displayFormat.find_first_of(kDigits, end);
    }
}

void IndexBindingTextList::Show(int index) {
    LabelOutputs::SetText(*this, At(Texts, index));
}

void ImageNumberText::OnChanged(int index) {
    _index = index;
    const int number = index + numberAdd;
    // GetDigits yields nothing for 0, so its one digit is supplied here.
    const std::vector<int> digits = number == 0 ? std::vector{0} : GetDigits(number);
    // Thrown before an image is touched, though _index already holds the new index.
    if (number < 0) throw ArgumentError("{} cannot show {}", ToText(), number);

    for (int i = 0; i < SizeOf(Imgs); ++i) {
        Image& image = *At(Imgs, i);
        // Surplus images are switched off: 42 on three images shows 4 and 2 and hides the third.
        image.SetActive(HasIndex(digits, i));
        if (!HasIndex(digits, i)) continue;
        image.sprite = At(Numbers, At(digits, i));
        image.SetNativeSize();
    }
}

std::vector<int> ImageNumberText::GetDigits(int input) {
    std::vector<int> digits;
    // Takes the lowest digit first, so 407 gives 7, 0, 4 until the reversal below.
    for (; input > 0; input /= 10) digits.push_back(input % 10);
    std::ranges::reverse(digits);
    return digits;
}

int IndexScript::GetIndex() const {
    throw NotImplementedError("IndexScript.GetIndex is not implemented");
}

void LazyLocatorIndexBindingAction::Show(int index) {
    // Built on the first Show and kept for later ones.
    if (!_locator) _locator.emplace(_container, _templates);
    // Comes before the lookup, so an unknown index leaves the services off.
    _locator->DeactiveAll();
    if (_locator->Contains(index)) _locator->GetService(index)->SetActive(true);
}

void StarStatusView::Show(int index) {
    const int count = SizeOf(StarImages);
    if (count == 0) return;
    // Floors rather than truncates, so with 3 stars index -1 gives tier -1 and lastLit 2, and
    // every star gets look 0, the unlit one.
    const int tier = FloorToInt(static_cast<double>(index) / count);
    const int lastLit = index - tier * count;
    const int unlit = UseFirstAsBg ? 0 : tier;
    for (int i = 0; i < count; ++i) {
        // With 3 stars, index 4 gives tier 1 and lastLit 1: the first two take look 2, the third
        // look 0 or, without UseFirstAsBg, look 1.
        const int look = i <= lastLit ? tier + 1 : unlit;
        if (UseSprite) {
            At(StarImages, i)->sprite = At(StarSprites, look);
        } else {
            At(StarImages, i)->color = At(Colors, look);
        }
    }
}

}  // namespace quoits

/*
 * Passes popup calls to the levels, which do the showing and closing, and finds the topmost popup
 * by going from the last level down. The levels share one locator, so a popup wanted on one may be
 * in use on another; `ShowPopup` makes the others give it up first. The panel host does a similar
 * job with one level and a locator of its own.
 */
#include "ui/popup_manager.h"

#include <ranges>

#include "core/kernel.h"
#include "engine/reflect/describe.h"
#include "ui/popups.h"

namespace quoits {

QUOITS_TYPE(PopupManager, BaseView, levels, templates, templateContainer)
    .Operation<static_cast<void (PopupManager::*)()>(&PopupManager::CloseCurrentPopup)>("CloseCurrentPopup")
    .Operation<&PopupManager::CloseAllPopUp>("CloseAllPopUp");

Ref<InScreenPopup> PopupManager::ShowPopup(const std::type_info& type, int popupLevel, bool showPopupBefore) {
    PopupManagerLevel& level = At(levels, popupLevel);
    // A level whose popup this show takes or hides would block the screen with nothing to close.
    for (PopupManagerLevel& other : levels) {
        if (&other == &level) continue;
        // `HasItem` keeps `GetService` from making the popup here; `Show` would then no longer see
        // a first use and would skip the loading screen.
        if (Locator().HasItem(type)) other.GiveUp(Locator().GetService(type));
        if (!showPopupBefore) continue;
        // An instant show hides all the popups of the locator, so the other levels must let go of
        // theirs too.
        for (const Ref<InScreenPopup>& hidden : Locator().Items()) other.GiveUp(hidden);
    }
    return level.Show(Locator(), type, showPopupBefore);
}

Ref<InScreenPopup> PopupManager::ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, bool showBefore) {
    switch (popupEnum) {
        case InScreenPopupEnum::Setting: return ShowPopup<SettingPopup>(popupLevel, showBefore);
        case InScreenPopupEnum::Policy: return ShowPopup<PolicyPopup>(popupLevel, showBefore);
        case InScreenPopupEnum::RateUs: return ShowPopup<RateUsPopup>(popupLevel, showBefore);
        default: throw ArgumentOutOfRangeError();
    }
}

void PopupManager::CloseCurrentPopup(Action action) {
    for (PopupManagerLevel& level : levels | std::views::reverse) {
        // A popup still behind the loading screen is not current yet, so its level may be passed
        // over.
        if (!level.CurrentPopup()) continue;
        level.Close(std::move(action));
        return;
    }
}

void PopupManager::CloseAllPopUp() {
    // Shows are stopped before the popups are hidden, or one under way could bring its popup back.
    for (PopupManagerLevel& level : levels | std::views::reverse) level.Vacate();
    Locator().DeactiveAll();
}

Ref<InScreenPopup> PopupManager::GetCurrentPopup() const {
    for (const PopupManagerLevel& level : levels | std::views::reverse) {
        if (level.CurrentPopup()) return level.CurrentPopup();
    }
    return {};
}

Ref<LocationManager> PopupManager::GetLocationManager() const {
    for (const PopupManagerLevel& level : levels | std::views::reverse) {
        const Ref<InScreenPopup> popup = level.CurrentPopup();
        if (popup && popup->locationManager) return popup->locationManager;
    }
    return {};
}

PopupLocator& PopupManager::Locator() {
    if (!_locator) _locator.emplace(templateContainer ? templateContainer : &GetTransform(), templates);
    return *_locator;
}

QUOITS_TYPE(InscreenPopupParent, Component, UIBlock, LocatorTemplates, LocatorContainer)
    .Operation<&InscreenPopupParent::CloseCurrentPopup>("CloseCurrentPopup");

void InscreenPopupParent::ShowPopup(InScreenPopupEnum popupEnum) {
    switch (popupEnum) {
        case InScreenPopupEnum::Shop: break;
        case InScreenPopupEnum::Setting: ShowPopup<SettingPopup>(false); break;
        default: throw ArgumentOutOfRangeError();
    }
}

PopupManagerLevel& InscreenPopupParent::Level() {
    // Set on each access, so that a changed `UIBlock` takes effect. `container` stays unset, which
    // leaves popups under the parent they have.
    _level.uiBlock = UIBlock;
    return _level;
}

PopupLocator& InscreenPopupParent::Locator() {
    if (!_locator) _locator.emplace(LocatorContainer ? LocatorContainer : &GetTransform(), LocatorTemplates);
    return *_locator;
}

}  // namespace quoits

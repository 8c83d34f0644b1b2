#pragma once

#include <concepts>
#include <optional>
#include <typeinfo>
#include <vector>

#include "ui/popup_level.h"

namespace quoits {

/// Keeps the shell's popups on numbered levels, a higher one above a lower. There is one popup of each class.
class PopupManager final : public BaseView {
public:
    std::vector<PopupManagerLevel> levels;
    /// For the popups that do not stand in `templateContainer`.
    std::vector<Ref<InScreenPopup>> templates;
    /// The manager itself when unset. A popup may show here, so it must lie above the levels' blockers.
    Ref<Transform> templateContainer;

    /// With `showPopupBefore` the popup is there at once. See `PopupManagerLevel::Show`.
    template <std::derived_from<InScreenPopup> T>
    Ref<T> ShowPopup(int popupLevel, bool showPopupBefore) {
        return ShowPopup(typeid(T), popupLevel, showPopupBefore).template As<T>();
    }
    Ref<InScreenPopup> ShowPopup(const std::type_info& type, int popupLevel, bool showPopupBefore);
    /// For `Setting`, `Policy` and `RateUs` only.
    Ref<InScreenPopup> ShowPopup(InScreenPopupEnum popupEnum, int popupLevel, bool showBefore);

    /// Moves the topmost popup out.
    void CloseCurrentPopup() { CloseCurrentPopup({}); }
    /// `action` runs once that popup has gone; not when there is none, nor when another show takes its level
    /// first.
    void CloseCurrentPopup(Action action);
    /// Hides every popup at once and in silence, those on their way in included.
    void CloseAllPopUp();

    bool IsAnyPopupShow() const { return bool(GetCurrentPopup()); }
    /// The topmost.
    Ref<InScreenPopup> GetCurrentPopup() const;
    /// That of the topmost popup which has one.
    Ref<LocationManager> GetLocationManager() const;

private:
    PopupLocator& Locator();

    std::optional<PopupLocator> _locator;
};

/// Hosts popups inside one panel: a manager with a single level.
class InscreenPopupParent final : public Component {
public:
    /// Optional.
    Ref<SceneObject> UIBlock;
    std::vector<Ref<InScreenPopup>> LocatorTemplates;
    /// The host itself when unset.
    Ref<Transform> LocatorContainer;

    template <std::derived_from<InScreenPopup> T>
    Ref<T> ShowPopup(bool showPopupBefore) {
        return Level().Show(Locator(), typeid(T), showPopupBefore).template As<T>();
    }
    /// For `Setting`; `Shop` is let pass.
    void ShowPopup(InScreenPopupEnum popupEnum);
    /// See `PopupManagerLevel::Replace`.
    Observable<Unit> ShowPopupAsObservable(InScreenPopup& popup) { return Level().Replace(popup); }
    void CloseCurrentPopup() { Level().Close(); }

private:
    PopupManagerLevel& Level();
    PopupLocator& Locator();

    PopupManagerLevel _level;
    std::optional<PopupLocator> _locator;
};

}  // namespace quoits

/*
 * Keeps the display of one dictionary key up to date and passes button clicks on as choices.
 * Derived classes supply the dictionary through Source and the chosen key through Current.
 */
#include "ui/bindings/player_data_select_view.h"

#include "core/audio_manager.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/serializable_dictionary.h"

namespace quoits {

QUOITS_TYPE(BasePlayerDataSelectView, BaseView, Key, KeyIfDeselect, ExistBindings, SelectedBindings,
            SelectButton, DeselectButton);

void BasePlayerDataSelectView::OnEnable() {
    ShowExistence();
}

void BasePlayerDataSelectView::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    ShowExistence();
    Own(Source().OnChanged.Subscribe([this](int key) {
        // Changes to other keys cannot alter what is shown here.
        if (key == Key) ShowExistence();
    }));
    Own(Current().Subscribe(
        [this](int chosen) { VarnExtensions::OnChangedAll(SelectedBindings, chosen == Key && Exists()); }));
    if (SelectButton) Own(SelectButton->OnClick().Subscribe([this] { Choose(Key); }));
    if (DeselectButton) Own(DeselectButton->OnClick().Subscribe([this] { Choose(KeyIfDeselect); }));
}

bool BasePlayerDataSelectView::Exists() const {
    return Source().Exist(Key);
}

void BasePlayerDataSelectView::ShowExistence() const {
    VarnExtensions::OnChangedAll(ExistBindings, Exists());
}

void BasePlayerDataSelectView::Choose(int key) const {
    RxAudioManager::AudioClickButton();
    // Tests Key even when KeyIfDeselect is being set; the click sounds either way.
    if (Exists()) Current().Set(key);
}

}  // namespace quoits

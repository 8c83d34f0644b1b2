#pragma once

#include <optional>
#include <vector>

#include "core/audio_manager.h"
#include "core/view.h"

namespace quoits {

class BaseRxAnimator;
class Button;
class DialogView;

/// Looks after the dialogs below it, of which one shows at a time.
class DialogParent : public BaseView {
public:
    /// Finds the dialogs, and becomes their parent.
    void Load();
    const std::vector<Ref<DialogView>>& AllPopups();

    /// Hides them without a sound.
    virtual void CloseAll();
    virtual void OnItemClose() {}
    /// A dialog is about to show.
    virtual void OnShow() {}

protected:
    DialogParent() = default;
    void OnFirstFrame() override;

private:
    std::optional<std::vector<Ref<DialogView>>> _allPopups;
};

/// A modal panel above the screens and popups.
class DialogView : public BaseView {
public:
    /// Optional.
    Ref<Button> CloseButton;
    Ref<DialogParent> Parent;
    /// Holds the time scale at 0 until it is hidden, however that comes about.
    bool StopTimeWhenShow = false;
    std::vector<Ref<BaseRxAnimator>> Anims;
    SoundEnum SoundIn = SoundEnum::None;

    /// Takes the place of any dialog that is showing.
    virtual void Show();
    /// Closes all dialogs, with a click.
    virtual void Close();
    /// Takes this one away and tells nobody: for its parent.
    void Hide();
    void SetParent(Ref<DialogParent> parent) { Parent = parent; }

protected:
    void Register() override;
    void OnDisable() override { OnHidden(); }
    /// Ends what must not outlast a showing. It may come several times for one, and without any.
    virtual void OnHidden();

private:
    bool _holdsTime = false;
};

}  // namespace quoits

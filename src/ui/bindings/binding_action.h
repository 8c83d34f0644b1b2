#pragma once

#include <vector>

#include "core/view.h"
#include "foundation/property_streams.h"

// Actions make a bound value show, each in one way. There is a family for each kind of value: an index, a
// flag and a fraction. A chain of `others` that leads back into itself raises an error when it is driven.

namespace quoits {

class RxAnimator;

/// Something that can show its state again, as a screen asks of it each time it is shown.
class BaseBindingAction : public BaseView {
public:
    bool ReloadOnEnable = false;

    virtual void OnShow(bool overwritten) = 0;

protected:
    void OnEnable() override;
};

/// By itself it only passes its index on.
class BaseIndexBindingAction : public BaseBindingAction {
public:
    /// They get each index before this action shows it.
    std::vector<Ref<BaseIndexBindingAction>> others;

    /// Applies the last index again, or 0 before the first.
    void OnShow(bool overwritten) override;
    virtual void OnChanged(int index);

protected:
    virtual void Show(int /*index*/) {}

    int _index = 0;

private:
    int _depth = 0;
};

class BaseToggleBindingAction : public BaseView {
public:
    bool reverse = false;
    /// They get the state after `reverse`, and apply their own on top.
    std::vector<Ref<BaseToggleBindingAction>> others;
    std::vector<Ref<RxAnimator>> animatorWhenOn;

    void OnChanged(bool isOn);

    /// Editing aid: chains the other toggle actions of this object.
    void LoadOfThis();

protected:
    virtual void Trigger(bool isOn) = 0;

private:
    int _depth = 0;
};

class BaseProgressBindingAction : public BaseView {
public:
    virtual void OnChanged(float value) = 0;
};

using IndexActions = std::vector<Ref<BaseIndexBindingAction>>;
using ToggleActions = std::vector<Ref<BaseToggleBindingAction>>;
using ProgressActions = std::vector<Ref<BaseProgressBindingAction>>;

}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "foundation/conditions.h"
#include "ui/bindings/binding_action.h"
#include "ui/bindings/store_member.h"

namespace quoits {

/// Names one reactive value and, once the kernel has loaded, drives actions with it. A value that cannot be
/// found is logged and leaves the source idle.
class BaseBindingSource : public BaseView {
public:
    /// Pushes the value each time the source is enabled, in place of following it.
    bool onlyWhenEnable = false;
    BindingFrom bindingFrom = BindingFrom::View;
    /// For the stores.
    StoreMember value;
    /// For `View`.
    Ref<Component> view;
    /// For `View` and `GameKernel`: the name of a described field.
    std::string propertyName;

    /// A readable name of the bound value.
    std::string GetEnumName() const;

    /// Refuses a scene that names a member which its store lacks.
    void OnLoaded() const { value.NumberIn(bindingFrom); }

protected:
    void OnKernelLoaded() override;
    virtual void DoBind() = 0;

    /// Looks for the bound value, whatever its kind.
    Ref<Referent> Check() const;

private:
    Ref<Referent> FindField(const Component& holder, const std::string& holderText) const;
};

/// What the sources of the three kinds of value have in common.
template <class T>
class BindingSource : public BaseBindingSource {
public:
    /// Unset while the value cannot be found, or when it is of another kind.
    virtual Ref<ReactiveProperty<T>> Property();

protected:
    void DoBind() override;
    void OnEnable() override;
    virtual void OnChanged(T current) = 0;

    Ref<ReactiveProperty<T>> _property;
};

extern template class BindingSource<int>;
extern template class BindingSource<bool>;
extern template class BindingSource<float>;

/// Toggle actions that are on for one index and off for every other.
struct IndexToToggleTrigger {
    int value = 0;
    ToggleActions triggers;

    void OnChanged(int data) const;
};

class IndexBindingSource : public BindingSource<int> {
public:
    std::vector<IndexToToggleTrigger> toToggleTriggers;
    IndexActions triggers;

protected:
    void OnFirstFrame() override;
    void OnChanged(int current) override;
};

class ProgressBindingSource : public BindingSource<float> {
public:
    ProgressActions Triggers;

protected:
    void OnChanged(float current) override;
};

class ToggleBindingSource : public BindingSource<bool> {
public:
    ToggleActions triggers;

    /// An integer flag is reached through a mirror, which reads it once and from then on only writes it, as
    /// 1 or 0. To follow an integer that others change, use a `ToggleFromIndexBindingSource`.
    Ref<BoolReactiveProperty> Property() override;

protected:
    void OnChanged(bool current) override;

private:
    Ref<BoolReactiveProperty> Mirror(Ref<IntReactiveProperty> flag);

    Ref<IntReactiveProperty> _trueProperty;
    BoolReactiveProperty _mirror;
};

/// Is on while an integer meets a condition.
class ToggleFromIndexBindingSource : public ToggleBindingSource {
public:
    MyEnumCondition Conditon = MyEnumCondition::Greater;
    int ConditionValue = 0;
    /// The divisor of `Mod` and `DivideFloorToInt`.
    int Mod = 0;
    BoolReactiveProperty toggleProperty;

    Ref<BoolReactiveProperty> Property() override { return &toggleProperty; }

    /// Raises an error for a condition that is not about numbers, and for a divisor of 0.
    bool Valid(int number) const;

protected:
    void OnKernelLoaded() override;

private:
    int Divisor() const;
};

/// Is on while every source of `List1` is. One whose value cannot be found counts as off.
class ToggleCompositeBindingSource : public ToggleBindingSource {
public:
    BoolReactiveProperty toggleProperty;
    std::vector<Ref<ToggleBindingSource>> List1;
    /// These only prompt a new look at `List1`.
    std::vector<Ref<ToggleFromIndexBindingSource>> List2;

    Ref<BoolReactiveProperty> Property() override { return &toggleProperty; }

    bool CalValue() const;

    /// Editing aid: lists the sources of this object, itself among them.
    void LoadAllChildren();

protected:
    void OnKernelLoaded() override;

private:
    void Watch(ToggleBindingSource& source);
};

/// The bases of views that work a value out themselves and hand it to actions.
class SourceIndexBinding : public BaseView {
public:
    virtual Ref<IntReactiveProperty> Property() = 0;
};

class BaseIndexBinding : public SourceIndexBinding {
public:
    IndexActions Triggers;
    bool LogOnChanged = false;

protected:
    void OnFirstFrame() override;
    void OnChanged(int value);
};

class BaseToggleBinding : public BaseView {
public:
    ToggleActions Triggers;

protected:
    void OnFirstFrame() override;
    void Trigger(bool isOn);
};

}  // namespace quoits

/*
 * Resolves a named reactive value and keeps actions in step with it. Once the kernel has loaded,
 * `DoBind` asks `Property`, which looks the value up through `Check` and stores what it finds;
 * changes then arrive in `OnChanged`, which hands them to the triggers. With `onlyWhenEnable` that
 * subscription is left out and enabling pushes the value instead. The condition and composite
 * sources put a computed flag of their own behind `Property`, so the same path drives their
 * triggers.
 */
#include "ui/bindings/binding_source.h"

#include <algorithm>

#include "core/kernel.h"
#include "data/player_data_controller.h"
#include "engine/base/error.h"
#include "engine/reflect/describe.h"

namespace quoits {
namespace {

/// Unset for a property of a kind that no source binds.
Ref<Referent> AsBindable(const Value& property) {
    if (auto* index = property.As<IntReactiveProperty>()) return index;
    if (auto* flag = property.As<BoolReactiveProperty>()) return flag;
    return property.As<FloatReactiveProperty>();
}

void NoteIfEmpty(const auto& triggers) {
    if (triggers.empty()) Log::Info("Bindings must have at least one trigger");
}

void CheckTriggers(const Component& source, const IndexActions& triggers) {
    // Goes through the whole list instead of stopping at the first empty slot, so the log names
    // the position of each one.
    for (int i = 0; i < SizeOf(triggers); ++i) {
        if (!At(triggers, i))
            source.LogError("{}:BaseIndexBinding.Trigger{} is NULL ", source.ObjectName(), i);
    }
    NoteIfEmpty(triggers);
}

}  // namespace

QUOITS_TYPE(BaseBindingSource, BaseView, onlyWhenEnable, bindingFrom, value, view, propertyName);
QUOITS_TYPE(IndexToToggleTrigger, void, value, triggers);
QUOITS_TYPE(IndexBindingSource, BaseBindingSource, toToggleTriggers, triggers);
QUOITS_TYPE(ProgressBindingSource, BaseBindingSource, Triggers);
QUOITS_TYPE(ToggleBindingSource, BaseBindingSource, triggers);
QUOITS_TYPE(ToggleFromIndexBindingSource, ToggleBindingSource, Conditon, ConditionValue, Mod, toggleProperty);
QUOITS_TYPE(ToggleCompositeBindingSource, ToggleBindingSource, toggleProperty, List1, List2)
    .Operation<&ToggleCompositeBindingSource::LoadAllChildren>("LoadAllChildren");
QUOITS_TYPE(SourceIndexBinding, BaseView);
QUOITS_TYPE(BaseIndexBinding, SourceIndexBinding, Triggers, LogOnChanged);
QUOITS_TYPE(BaseToggleBinding, BaseView, Triggers);

// For a view object named `Shop` and the property `Coins` this gives `Shop_Coins`; the same
// property on the kernel gives `GameRoot_Coins`.
std::string BaseBindingSource::GetEnumName() const {
    switch (bindingFrom) {
        case BindingFrom::View: return view->ObjectName() + "_" + propertyName;
        case BindingFrom::GameKernel: return "GameRoot_" + propertyName;
        default: return value.NameIn(bindingFrom);
    }
}

void BaseBindingSource::OnKernelLoaded() {
    BaseView::OnKernelLoaded();
    DoBind();
}

Ref<Referent> BaseBindingSource::Check() const {
    switch (bindingFrom) {
        case BindingFrom::GameKernel: {
            const GameKernel& kernel = *RxKernel::Instance->gameKernel;
            return FindField(kernel, fmt::format("{}({})", kernel.ToText(), TypeOf<GameKernel>().name));
        }
        case BindingFrom::View:
            if (view) return FindField(*view, view->ToText());
            LogError("Error : View is Null");
            return {};
        default: return PlayerDataController::GetProperty(bindingFrom, value.NumberIn(bindingFrom));
    }
}

Ref<Referent> BaseBindingSource::FindField(const Component& holder, const std::string& holderText) const {
    const Value object = Value::Of(holder);
    const Member* field = object.GetType().FindField(propertyName);
    if (field == nullptr) {
        LogError("Error : {} doesn't contain  {}", holderText, propertyName);
        return {};
    }
    // A plain field offers no changes to subscribe to, so only a reactive property goes further.
    if (field->type().kind != TypeKind::Property) {
        LogError("Error : {} is not a Property", propertyName);
        return {};
    }
    // A reactive property of a kind that no source binds comes back unset, without a log entry
    // here.
    return AsBindable(field->Get(object));
}

template <class T>
Ref<ReactiveProperty<T>> BindingSource<T>::Property() {
    // Only a successful lookup is kept. While the value is missing, each call searches again.
    if (!_property) _property = Check().template As<ReactiveProperty<T>>();
    return _property;
}

template <class T>
void BindingSource<T>::DoBind() {
    if (onlyWhenEnable) return;
    if (const auto property = Property()) Own(property->Subscribe([this](T current) { OnChanged(current); }));
}

template <class T>
void BindingSource<T>::OnEnable() {
    // An object can be enabled before the kernel exists, and `Check` reads the kernel instance for
    // kernel fields. Such an enable pushes nothing.
    if (!onlyWhenEnable || !RxKernel::Instance) return;
    if (const auto property = Property()) OnChanged(property->Value());
}

template class BindingSource<int>;
template class BindingSource<bool>;
template class BindingSource<float>;

void IndexToToggleTrigger::OnChanged(int data) const {
    // With a `value` of 2, an incoming 2 sends true and an incoming 3 sends false.
    VarnExtensions::OnChangedAll(triggers, data == value);
}

void IndexBindingSource::OnFirstFrame() {
    CheckTriggers(*this, triggers);
}

void IndexBindingSource::OnChanged(int current) {
    VarnExtensions::OnChangedAll(triggers, current);
    for (const IndexToToggleTrigger& trigger : toToggleTriggers) trigger.OnChanged(current);
}

void ProgressBindingSource::OnChanged(float current) {
    VarnExtensions::OnChangedAll(Triggers, current);
}

// Replaces the common lookup because an integer is accepted here as well. Keeping the result
// matters for more than speed: a second pass through `Mirror` would reset the mirror from the
// integer and add another subscription.
Ref<BoolReactiveProperty> ToggleBindingSource::Property() {
    if (_property) return _property;
    const Ref<Referent> found = Check();
    const auto flag = found.As<IntReactiveProperty>();
    _property = flag ? Mirror(flag) : found.As<BoolReactiveProperty>();
    return _property;
}

Ref<BoolReactiveProperty> ToggleBindingSource::Mirror(Ref<IntReactiveProperty> flag) {
    _trueProperty = flag;
    // Set before subscribing, so that the mirror's initial state is not written over the integer.
    _mirror.Set(flag->BoolValue());
    Own(_mirror.Subscribe([this](bool isOn) { _trueProperty->Set(isOn ? 1 : 0); }));
    return &_mirror;
}

void ToggleBindingSource::OnChanged(bool current) {
    VarnExtensions::OnChangedAll(triggers, current);
}

void ToggleFromIndexBindingSource::OnKernelLoaded() {
    if (const auto watched = Check().As<IntReactiveProperty>()) {
        Own(watched->Subscribe([this](int number) { toggleProperty.Set(Valid(number)); }));
    }
    // Binds the triggers to `toggleProperty`, not to the watched integer, because `Property` is
    // overridden to return it. If the integer was not found, the triggers are still bound, but
    // nothing here updates the flag.
    ToggleBindingSource::OnKernelLoaded();
}

bool ToggleFromIndexBindingSource::Valid(int number) const {
    switch (Conditon) {
        case MyEnumCondition::Greater:
        case MyEnumCondition::GreaterOrEqual:
        case MyEnumCondition::Equal:
        case MyEnumCondition::LessOrEqual:
        case MyEnumCondition::Less: return VarnExtensions::Compare(Conditon, number, ConditionValue, 0);
        case MyEnumCondition::Mod:
            return VarnExtensions::Compare(Conditon, number, ConditionValue, Divisor());
        case MyEnumCondition::DivideFloorToInt:
            // The division is done in floats so that negative numbers round down too. With a `Mod`
            // of 3, 7 gives 2 and -1 gives -1, where integer division would give 0.
            return FloorToInt(static_cast<float>(number) / static_cast<float>(Divisor())) == ConditionValue;
        default: throw ArgumentOutOfRangeError("Conditon");
    }
}

// Asked only by the conditions that divide, so a `Mod` of 0 is no obstacle to the plain
// comparisons.
int ToggleFromIndexBindingSource::Divisor() const {
    if (Mod == 0) throw ArgumentError("{} divides by a Mod of 0", ToText());
    return Mod;
}

// The first result is worked out after the triggers are bound, so they receive it as a change of
// `toggleProperty`. Sources that settle later are caught by the watches, each of which
// recalculates the whole of `List1`.
void ToggleCompositeBindingSource::OnKernelLoaded() {
    ToggleBindingSource::OnKernelLoaded();
    toggleProperty.Set(CalValue());
    for (const auto& source : List1) Watch(*source);
    for (const auto& source : List2) Watch(*source);
}

void ToggleCompositeBindingSource::Watch(ToggleBindingSource& source) {
    // Asking for the property resolves it on the spot, so the source need not have bound itself
    // yet. One that cannot be found is not watched.
    if (const auto property = source.Property()) {
        Own(property->Subscribe([this] { toggleProperty.Set(CalValue()); }));
    }
}

// An empty `List1` gives true, since no source in it is off.
bool ToggleCompositeBindingSource::CalValue() const {
    return std::ranges::all_of(List1, [](const Ref<ToggleBindingSource>& source) {
        const auto property = source->Property();
        return property && property->Value();
    });
}

void ToggleCompositeBindingSource::LoadAllChildren() {
    List1 = Object().GetComponents<ToggleBindingSource>();
    List2 = Object().GetComponents<ToggleFromIndexBindingSource>();
}

void BaseIndexBinding::OnFirstFrame() {
    CheckTriggers(*this, Triggers);
}

void BaseIndexBinding::OnChanged(int value) {
    for (const Ref<BaseIndexBindingAction>& trigger : Triggers) {
        // Empty slots are passed over silently here, as `OnFirstFrame` reports them.
        if (trigger) trigger->OnChanged(value);
    }
    if (LogOnChanged) Log::Info("{}IndexBingding={}", ObjectName(), value);
}

void BaseToggleBinding::OnFirstFrame() {
    NoteIfEmpty(Triggers);
}

void BaseToggleBinding::Trigger(bool isOn) {
    VarnExtensions::OnChangedAll(Triggers, isOn);
}

}  // namespace quoits

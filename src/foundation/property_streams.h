#pragma once

#include <ranges>
#include <utility>
#include <vector>

#include "engine/rx/reactive_property.h"
#include "engine/rx/routine.h"

/// Driving reactive properties, waiting for them, and letting them drive binding actions.
namespace quoits {

class SceneObject;

namespace VarnExtensions {

/// Calls `OnChanged(value)` on each action that the list refers to, in order.
template <std::ranges::range Actions, class T>
void OnChangedAll(const Actions& list, T value) {
    for (const auto& action : list) action->OnChanged(value);
}

/// Gives the property's value, now and at every change, to `OnChanged` of each action, in order. The binding
/// lasts as long as the property, and passes over actions that have been destroyed. It keeps its own copy of
/// `actions`; to follow a list that changes, pass a view of it.
template <class T, std::ranges::range Actions>
void Bindings(const ReactiveProperty<T>& property, Actions actions) {
    property.Subscribe([actions = std::move(actions)](const T& value) {
        for (const auto& action : actions) {
            if (action) action->OnChanged(value);
        }
    });
}

template <class T, class BindingAction>
void Bindings(const ReactiveProperty<T>& property, Ref<BindingAction> action) {
    Bindings(property, std::vector{action});
}

}  // namespace VarnExtensions

/// Each subscription to one of these streams is a run of its own.
namespace MyIEnumeratorExtensions {

/// These two act at once, and complete in the next frame.
Observable<Unit> ToObservable(Action action);
Observable<Unit> SetActiveAsObservable(SceneObject& object, bool active);

/// Adds `to` to the property, bit by bit over `time` seconds; what others add meanwhile stays.
Observable<Unit> DoValue(FloatReactiveProperty& property, float to, float time, float delay = 0);
/// Counts from the value after the delay up by `to`, over `time` seconds, and logs each step.
Observable<Unit> DoValue(IntReactiveProperty& property, int to, float time, float delay = 0);

/// Gives `value` once, as soon as the property holds it.
Observable<bool> WaitTo(const BoolReactiveProperty& property, bool value);
/// Completes at the first end of a frame at which all hold `value`; one that is gone is not waited for.
Observable<Unit> WaitTo(std::vector<Ref<const BoolReactiveProperty>> properties, bool value);

}  // namespace MyIEnumeratorExtensions

}  // namespace quoits

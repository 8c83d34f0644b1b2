/*
 * Subscribes components to the messages of a class found by name, either at their own wake or when
 * a manager's wake reaches them, inactive objects included.
 */
#include "ui/bindings/event_component.h"

#include <utility>

#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"

namespace quoits {

QUOITS_TYPE(OnEventComponentBase, BaseView, EventName);
QUOITS_TYPE(OnEventActiveManager, Component, OnEventComponents);

void OnEventComponentBase::OnWake() {
    BaseView::OnWake();
    Active();
}

void OnEventComponentBase::Active() {
    // The mark is set before anything else, so the manager's call and a later wake cannot
    // subscribe twice.
    if (std::exchange(_active, true)) return;
    if (Check()) {
        Own(EventAggregator().GetEvent(*TypeOfEvent).Subscribe([this](const Value& message) {
            Handler(message);
        }));
    }
    OnActivated();
}

// An override has to call this, since `Active` subscribes with the type found here.
bool OnEventComponentBase::Check() {
    TypeOfEvent = Types::Find(EventName);
    return TypeOfEvent != nullptr || Refuse(*this, "{} Not found", EventName);
}

void OnEventActiveManager::OnWake() {
    OnEventComponents = Scenes::FindAll<OnEventComponentBase>(Search::IncludeInactive);
    for (const Ref<OnEventComponentBase>& component : OnEventComponents) Guard([&] { component->Active(); });
}

void LogMissingLabel(const Component& component) {
    component.LogError("Neither a Label nor a StyledLabel was found on {}", component.ToText());
}

}  // namespace quoits

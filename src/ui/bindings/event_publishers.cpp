/*
 * Turns settings made in a scene into published messages. `PublishEventButton` finds a message
 * class by name, creates an instance, fills its fields by reflection and hands it to the event
 * aggregator. `BuiltInEvent` needs no lookup: it maps an enumerator to a fixed message or to a
 * game action on a shared subject.
 */
#include "ui/bindings/event_publishers.h"

#include "core/messages.h"
#include "engine/reflect/describe.h"
#include "engine/widgets/button.h"
#include "foundation/reflection.h"
#include "ui/bindings/event_component.h"

namespace quoits {
namespace {

void PublishBuiltIn(BuiltInEventEnum event) {
    using PublishMessageMessageSystem::Publish;
    const Subject<GameActionEvent>& actions = *SubjectController::OnGameActionEvent;
    switch (event) {
        case BuiltInEventEnum::IntroFinishEvent: return Publish(IntroMissionFinishedEvent{});
        case BuiltInEventEnum::Pause: return actions.OnNext(GameActionEvent::Pause);
        case BuiltInEventEnum::Resume: return actions.OnNext(GameActionEvent::Resume);
        case BuiltInEventEnum::Quit: return actions.OnNext(GameActionEvent::Quit);
        case BuiltInEventEnum::Surrender: return actions.OnNext(GameActionEvent::Surrender);
        case BuiltInEventEnum::Revival: return actions.OnNext(GameActionEvent::Revive);
        case BuiltInEventEnum::PlaneFinishMove: return Publish(MissionFinishedEvent{});
        case BuiltInEventEnum::Retry: return actions.OnNext(GameActionEvent::Retry);
        case BuiltInEventEnum::SoftStopCloud: return Publish(SpeedUpThenStopCloudingEvent{});
    }
    // Each enumerator returns from the switch, so only a number outside the enumeration gets this
    // far.
    throw ArgumentOutOfRangeError("event");
}

}  // namespace

QUOITS_TYPE(EventPropertyDescriptor, void, Key);
QUOITS_TYPE(BooleanPropertyDescriptor, EventPropertyDescriptor, Value);
QUOITS_TYPE(IntegerPropertyDescriptor, EventPropertyDescriptor, Value);
QUOITS_TYPE(FloatPropertyDescriptor, EventPropertyDescriptor, Value);
QUOITS_TYPE(StringPropertyDescriptor, EventPropertyDescriptor, Value);
QUOITS_TYPE(PublishEventButton, BaseView, EventClassName, BooleanProperties, IntegerProperties,
            FloatProperties, StringProperties)
    .Operation<&PublishEventButton::PublishEvent>("PublishEvent");
QUOITS_TYPE(BuiltInEvent, Component, Event, Event2, Event3, DeactiveAfterPublish)
    .Operation<&BuiltInEvent::Publish>("Publish")
    .Operation<&BuiltInEvent::Publish2>("Publish2")
    .Operation<&BuiltInEvent::Publish3>("Publish3");

void PublishEventButton::OnWake() {
    BaseView::OnWake();
    // With faulty settings the button is left unconnected, so its clicks do not reach
    // `PublishEvent`.
    if (!CheckOrComplain()) return;
    if (const Ref<Button> button = GetComponent<Button>()) {
        Own(button->OnClick().Subscribe([this] { PublishEvent(); }));
    }
}

void PublishEventButton::PublishEvent() const {
    // Checked again because this is also a public operation that can be called without a click.
    // The type and the fields are dereferenced below without a test of their own and rely on this
    // check.
    if (!CheckOrComplain()) return;
    const Type& type = *Types::Find(EventClassName);
    const Value message = Value::New(type);
    // Fields are written in list order, so the last assignment to a key wins. If `Count` is listed
    // both as an integer 3 and as a float 2, the float is written after the integer.
    for (const auto& [key, value] : Assignments()) {
        ReflectionExtensions::SetValue(*type.FindField(key), message, value);
    }
    EventAggregator().Publish(message);
}

bool PublishEventButton::Check() const {
    if (EventClassName.empty()) return Refuse(*this, "EventClassName cannot be empty :{}", ObjectName());
    const Type* type = Types::Find(EventClassName);
    if (type == nullptr) return Refuse(*this, "{} Not found :{}", EventClassName, ObjectName());
    // The loop goes on after a missing field, so two unknown keys give two errors in one run.
    // `Refuse` returns false and nothing sets the result back to true.
    bool found = true;
    for (const Assignment& assignment : Assignments()) {
        if (type->FindField(assignment.key) == nullptr) {
            found = Refuse(*this, "{} property Not found in {}", assignment.key, EventClassName);
        }
    }
    return found;
}

bool PublishEventButton::CheckOrComplain() const {
    return Check() || Refuse(*this, "There is something wrong");
}

// The keys are views into the descriptors' own strings, so the result must not outlive the four
// lists or be kept while they change.
std::vector<PublishEventButton::Assignment> PublishEventButton::Assignments() const {
    std::vector<Assignment> all;
    const auto append = [&all](const auto& descriptors) {
        for (const auto& descriptor : descriptors)
            all.push_back({descriptor.Key, Value::Of(descriptor.Value)});
    };
    append(BooleanProperties);
    append(IntegerProperties);
    append(FloatProperties);
    append(StringProperties);
    return all;
}

void BuiltInEvent::Send(BuiltInEventEnum event) const {
    // Publishing comes first, so an error raised by it leaves the object active.
    PublishBuiltIn(event);
    if (DeactiveAfterPublish) SetActive(false);
}

}  // namespace quoits

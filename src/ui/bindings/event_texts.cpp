/*
 * Shows a value as text whenever a message of the named class arrives. `Check` runs before the
 * subscription and leaves the field to read in `_propertyInfo`; `Handler` later fetches the value
 * from the message, a view or a stored setting and passes it to `SetText`. That formats it and
 * calls `Show`, where each concrete class picks the outputs it writes to.
 */
#include "ui/bindings/event_texts.h"

#include "engine/ports/stored_settings.h"
#include "engine/reflect/describe.h"
#include "engine/text/format.h"
#include "foundation/reflection.h"
#include "ui/outputs.h"

namespace quoits {

QUOITS_TYPE(EventText, OnEventComponentBase, PropertyName, DisplayFormat, ToStringFormat, NumberAdd);
QUOITS_TYPE(TextBindingOnEventComponent, EventText);
QUOITS_TYPE(SourcedEventText, EventText, UpdateOnStart, UpdateFrom, View, StoredSettingKey,
            StoredSettingType);
QUOITS_TYPE(TextUpdateOnEventComponent, SourcedEventText)
    .Operation<&TextUpdateOnEventComponent::Test>("Test");
QUOITS_TYPE(TextUpdateOnScreenChange, SourcedEventText);

// Needs `TypeOfEvent`, so the base `Check` must have succeeded first.
bool EventText::CheckMessageField() {
    _propertyInfo = TypeOfEvent->FindField(PropertyName);
    if (_propertyInfo == nullptr)
        return Refuse(*this, "{} property not found in {}", PropertyName, EventName);
    const Type& type = _propertyInfo->type();
    return TypeExtension::IsNumericType(type) || type.kind == TypeKind::Text ||
           Refuse(*this, "{} is not string or numeric type", PropertyName);
}

// A number is formatted in two steps: `NumberAdd` and `ToStringFormat` come first, then the result
// fills `DisplayFormat`. A value of 4 with a `NumberAdd` of 1 becomes 5, and `Level {0}` turns
// that into `Level 5`. A text goes straight to the second step.
void EventText::SetText(const Value& value) const {
    const auto showText = [this](const std::string& text) { Show(FormatText(DisplayFormat, {text})); };
    const auto showNumber = [&](auto number) { showText(FormatNumber(number + NumberAdd, ToStringFormat)); };
    if (const auto* number = value.As<int>()) showNumber(*number);
    if (const auto* number = value.As<float>()) showNumber(*number);
    if (const auto* number = value.As<double>()) showNumber(*number);
    if (const auto* text = value.As<std::string>()) showText(*text);
}

bool TextBindingOnEventComponent::Check() {
    if (Types::Find(EventName) == nullptr) return Refuse(*this, "Event not found {}", EventName);
    return EventText::Check() && CheckMessageField();
}

void TextBindingOnEventComponent::Handler(const Value& message) {
    // The field stays unset when the check failed before or during its search, and then there is
    // nothing to read.
    if (_propertyInfo != nullptr) SetText(ReflectionsUtils::GetValue(*_propertyInfo, message));
}

void TextBindingOnEventComponent::Show(const std::string& text) const {
    Outputs<Label>::SetText(*this, text);
}

bool SourcedEventText::Check() {
    if (EventName.empty()) return Refuse(*this, "Event class Name must be set {}", ObjectName());
    // Needed for every kind of source: the message is the prompt even when the value comes from
    // elsewhere, and `CheckMessageField` relies on the type found here.
    if (!EventText::Check()) return false;
    switch (UpdateFrom) {
        case UpdateFrom::EventProperty:
            return PropertyName.empty() ? Refuse(*this, "Event Property must be set") : CheckMessageField();
        case UpdateFrom::ViewProperty: return CheckViewField();
        case UpdateFrom::StoredSetting:
            return !StoredSettingKey.empty() || Refuse(*this, "StoredSettingKey must be set");
    }
    throw ArgumentOutOfRangeError("UpdateFrom");
}

bool SourcedEventText::CheckViewField() {
    if (!View) return Refuse(*this, "View must be set");
    if (PropertyName.empty()) return Refuse(*this, "View Property must be set");
    // Unlike in `CheckMessageField`, the kind of the field is not tested, since it may be a
    // reactive property that `ReadViewField` has yet to unwrap.
    _propertyInfo = Value::Of(*View).GetType().FindField(PropertyName);
    return _propertyInfo != nullptr ||
           Refuse(*this, "{}ViewModel not found in {}", PropertyName, View->ToText());
}

void SourcedEventText::OnActivated() {
    if (!HasOutput()) LogMissingLabel(*this);
    // An empty message is enough here, because the remaining sources do not read it.
    if (UpdateOnStart && UpdateFrom != UpdateFrom::EventProperty) Handler({});
}

void SourcedEventText::Handler(const Value& message) {
    // Has to come before the test below: a stored setting has no described field, so
    // `_propertyInfo` is unset for it and the text would never be written.
    if (UpdateFrom == UpdateFrom::StoredSetting) return SetText(ReadStoredSetting());
    if (_propertyInfo == nullptr) return;
    SetText(UpdateFrom == UpdateFrom::ViewProperty ? ReadViewField()
                                                   : ReflectionsUtils::GetValue(*_propertyInfo, message));
}

Value SourcedEventText::ReadViewField() const {
    const Value field = ReflectionsUtils::GetValue(*_propertyInfo, Value::Of(*View));
    // `SetText` knows only plain numbers and texts, so a reactive property is replaced by the
    // value it holds.
    return field.GetType().kind == TypeKind::Property ? field.Item() : field;
}

// The chosen type also decides the formatting: an integer or a float goes through `NumberAdd` and
// `ToStringFormat`, a string does not.
Value SourcedEventText::ReadStoredSetting() const {
    switch (StoredSettingType) {
        case StoredSettingType::Int: return Value::Own(StoredSettings::GetInt(StoredSettingKey));
        case StoredSettingType::Float: return Value::Own(StoredSettings::GetFloat(StoredSettingKey));
        case StoredSettingType::String: return Value::Own(StoredSettings::GetString(StoredSettingKey));
    }
    throw ArgumentOutOfRangeError("StoredSettingType");
}

void TextUpdateOnEventComponent::Test() const {
    TestB message;
    message.SetStringA("String A");
    message.stringB = "String B";
    Publish(message);
}

void TextUpdateOnEventComponent::Show(const std::string& text) const {
    TextOutputs::SetText(*this, text);
}

// Must ask about the same outputs that `Show` writes to, as `OnActivated` bases its error on the
// answer.
bool TextUpdateOnEventComponent::HasOutput() const {
    return TextOutputs::AnyOn(*this);
}

void TextUpdateOnScreenChange::Show(const std::string& text) const {
    LabelOutputs::SetText(*this, text);
}

bool TextUpdateOnScreenChange::HasOutput() const {
    return LabelOutputs::AnyOn(*this);
}

}  // namespace quoits

#pragma once

#include <string>

#include "ui/bindings/event_component.h"

namespace quoits {

/// Writes a value as text each time its message comes.
class EventText : public OnEventComponentBase {
public:
    /// One described field; a dotted path is refused like any other unknown name.
    std::string PropertyName;
    std::string DisplayFormat = "{0}";
    /// These two apply to numbers only.
    std::string ToStringFormat;
    int NumberAdd = 0;

protected:
    /// Finds `PropertyName` in the message class, where it must be a number or a text.
    bool CheckMessageField();
    /// Shows an `int`, a `float`, a `double` or a text. Any other value changes nothing.
    void SetText(const Value& value) const;
    virtual void Show(const std::string& text) const = 0;

    const Member* _propertyInfo = nullptr;
};

/// Shows a field of the message in a plain label.
class TextBindingOnEventComponent : public EventText {
public:
    bool Check() override;
    void Handler(const Value& message) override;

protected:
    void Show(const std::string& text) const override;
};

BOOST_DEFINE_ENUM_CLASS(UpdateFrom, EventProperty, ViewProperty, StoredSetting)
BOOST_DEFINE_ENUM_CLASS(StoredSettingType, Int, Float, String)

/// Shows a field of the message or, prompted by the message, a field of a view or a stored setting.
class SourcedEventText : public EventText {
public:
    /// Does not wait for the first message, unless the value is to come from it.
    bool UpdateOnStart = false;
    quoits::UpdateFrom UpdateFrom = UpdateFrom::EventProperty;
    Ref<BaseView> View;
    std::string StoredSettingKey;
    quoits::StoredSettingType StoredSettingType = StoredSettingType::Int;

    bool Check() override;
    void Handler(const Value& message) override;

protected:
    /// Logs an error when the object has none of the outputs that `Show` writes to.
    void OnActivated() override;
    virtual bool HasOutput() const = 0;

private:
    bool CheckViewField();
    Value ReadViewField() const;
    Value ReadStoredSetting() const;
};

/// Writes to labels and to a bitmap-font text.
class TextUpdateOnEventComponent : public SourcedEventText {
public:
    /// Editing aid: publishes a `TestB`.
    void Test() const;

protected:
    void Show(const std::string& text) const override;
    bool HasOutput() const override;
};

/// Writes to labels only.
class TextUpdateOnScreenChange : public SourcedEventText {
protected:
    void Show(const std::string& text) const override;
    bool HasOutput() const override;
};

}  // namespace quoits

#pragma once

#include <string>
#include <vector>

#include "core/view.h"

namespace quoits {

/// A value for the field `Key` of a message.
struct EventPropertyDescriptor {
    std::string Key;
};

struct BooleanPropertyDescriptor : EventPropertyDescriptor {
    bool Value = false;
};

struct IntegerPropertyDescriptor : EventPropertyDescriptor {
    int Value = 0;
};

struct FloatPropertyDescriptor : EventPropertyDescriptor {
    float Value = 0;
};

struct StringPropertyDescriptor : EventPropertyDescriptor {
    std::string Value;
};

/// Publishes a message that the scene describes, at each click of its object's button. Values are converted
/// to the types of their fields.
class PublishEventButton : public BaseView {
public:
    std::string EventClassName;
    std::vector<BooleanPropertyDescriptor> BooleanProperties;
    std::vector<IntegerPropertyDescriptor> IntegerProperties;
    std::vector<FloatPropertyDescriptor> FloatProperties;
    std::vector<StringPropertyDescriptor> StringProperties;

    void PublishEvent() const;
    /// Logs what is wrong with the settings.
    bool Check() const;

protected:
    void OnWake() override;

private:
    struct Assignment {
        std::string_view key;
        Value value;
    };

    /// Those of all four lists, in order.
    std::vector<Assignment> Assignments() const;
    bool CheckOrComplain() const;
};

BOOST_DEFINE_ENUM_CLASS(BuiltInEventEnum, IntroFinishEvent, Pause, Resume, Quit, Surrender, Revival,
                        PlaneFinishMove, Retry, SoftStopCloud)

/// Three game actions or messages for a scene's callbacks to publish.
class BuiltInEvent : public Component {
public:
    BuiltInEventEnum Event = BuiltInEventEnum::IntroFinishEvent;
    BuiltInEventEnum Event2 = BuiltInEventEnum::IntroFinishEvent;
    BuiltInEventEnum Event3 = BuiltInEventEnum::IntroFinishEvent;
    bool DeactiveAfterPublish = false;

    void Publish() const { Send(Event); }
    void Publish2() const { Send(Event2); }
    void Publish3() const { Send(Event3); }

private:
    void Send(BuiltInEventEnum event) const;
};

}  // namespace quoits

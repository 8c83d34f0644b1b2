#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/view.h"

namespace quoits {

/// Reacts to the messages of a class that the scene names.
class OnEventComponentBase : public BaseView {
public:
    std::string EventName;

    /// Subscribes, if `Check` agrees. Only the first call counts, also when it failed; waking is one.
    void Active();
    /// Logs what is wrong with the settings.
    virtual bool Check();
    virtual void Handler(const Value& /*message*/) {}

protected:
    void OnWake() override;
    /// Follows the attempt to subscribe, whatever came of it.
    virtual void OnActivated() {}

    /// Set by this class's `Check`.
    const Type* TypeOfEvent = nullptr;

private:
    bool _active = false;
};

/// Lets event components hear their messages even while their objects have never been switched on.
class OnEventActiveManager : public Component {
public:
    /// Filled when it wakes.
    std::vector<Ref<OnEventComponentBase>> OnEventComponents;

protected:
    void OnWake() override;
};

/// For a check that fails: logs the error about `component`, and gives false.
template <class... Args>
bool Refuse(const Component& component, fmt::format_string<Args...> format, Args&&... args) {
    component.LogError(format, std::forward<Args>(args)...);
    return false;
}

/// What a component that writes text says when its object has nothing to write on.
void LogMissingLabel(const Component& component);

}  // namespace quoits

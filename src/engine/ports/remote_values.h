#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/ports/clock.h"

namespace quoits {

/// A flag, a number or a text. Its reader chooses how to read it; what cannot be read so is false or 0.
class RemoteValue {
public:
    using Content = std::variant<std::string, bool, std::int64_t, double>;

    /// The empty text, which is what a key without a value has.
    RemoteValue() = default;
    explicit RemoteValue(Content content) : _content(std::move(content)) {}

    bool BooleanValue() const;
    double DoubleValue() const;
    /// Without the fraction.
    std::int64_t LongValue() const;
    std::string StringValue() const&;
    /// Moves a text out rather than copying it: a remote text may run to megabytes.
    std::string StringValue() &&;

    /// Whether it is of the same kind as `other`. A text that spells a flag or a number also counts as one.
    bool CanStandFor(const RemoteValue& other) const;

private:
    Content _content;
};

using RemoteValueMap = std::map<std::string, RemoteValue, std::less<>>;

/// Values that an operator can change without an update.
class RemoteValues : public Port {
public:
    /// How the request itself ended.
    enum class Outcome { Completed, Faulted, Canceled };
    enum class Status { Pending, Success, Failure };
    enum class FailureReason { None, Throttled, Error };

    struct FetchInfo {
        Status status = Status::Pending;
        FailureReason failureReason = FailureReason::None;
        /// Of the last fetch that succeeded.
        DateTime fetchTime;
        DateTime throttledEndTime;
    };

    /// Asks for fresh values. `onDone` is called once, from a later `Poll`, so it captures a `Ref`.
    virtual void Fetch(std::function<void(Outcome)> onDone) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Puts the fetched values in force, for this run and the next.
    virtual void Activate() = 0;
    /// Unset for a key that the values in force do not have.
    virtual const RemoteValue* FindActive(std::string_view key) = 0;

    void SetDefaults(RemoteValueMap defaults) { _defaults = std::move(defaults); }
    /// The value in force; the default where there is none, or one of the wrong kind.
    RemoteValue GetValue(std::string_view key);

    void Reset() override { _defaults.clear(); }
    bool HasDefaults() const { return !_defaults.empty(); }

private:
    RemoteValueMap _defaults;
};

}  // namespace quoits

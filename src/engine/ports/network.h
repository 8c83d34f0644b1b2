#pragma once

#include <functional>
#include <string>

#include "engine/ports/ports.h"

namespace quoits {

struct HttpResponse {
    /// Of the last answer, after redirects; 0 when none came.
    int status = 0;
    std::string body;
    /// Why the request failed, be it the address, the connection, a limit or a status outside 200 to 299.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

class Network : public Port {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Fetches an http or https address. Whatever the outcome, `onDone` is called once, from a later `Poll`,
    /// unless the engine stops first. It may outlive its caller, so it captures a `Ref`, never `this`.
    virtual void Get(std::string address, Callback onDone) = 0;

    /// Whether some request's callback has still to be called.
    virtual bool HasRequestInFlight() const = 0;

    /// Blocks until every request has been answered or has timed out; the next `Poll` delivers them. For
    /// runs on a simulated clock, whose frames take no real time.
    virtual void WaitForAnswers() = 0;
};

}  // namespace quoits

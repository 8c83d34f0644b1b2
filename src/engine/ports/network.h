#pragma once

#include <any>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "engine/ports/ports.h"

namespace quoits {

struct HttpResponse {
    /// Of the last answer, after redirects; 0 when none came.
    int status = 0;
    std::string body;
    /// Why the request failed, be it the address, the connection, a limit or a status outside 200 to 299.
    std::string error;
    /// What the request's preparation made of a successful answer, or the exception it raised.
    std::any prepared;

    bool Succeeded() const { return error.empty(); }

    /// Moves out what the preparation made, or raises again here what it raised.
    template <class Result>
    Result TakePrepared() {
        if (const auto* raised = std::any_cast<std::exception_ptr>(&prepared))
            std::rethrow_exception(*raised);
        return std::move(std::any_cast<Result&>(prepared));
    }
};

class Network : public Port {
public:
    /// May take what it needs of the answer, which is not used after it.
    using Callback = std::function<void(HttpResponse&)>;
    /// Work on a successful answer that is done where the answer arrives, off the main thread, so that a
    /// large body costs no frame. It touches nothing of the game, and neither does anything it captures.
    using Preparation = std::function<std::any(const HttpResponse&)>;

    /// Fetches an http or https address. Whatever the outcome, `onDone` is called once, from a later `Poll`,
    /// unless the engine stops first. It may outlive its caller, so it captures a `Ref`, never `this`.
    void Get(std::string address, Callback onDone) { Send(std::move(address), {}, std::move(onDone)); }
    /// The same, and `onDone` finds in `prepared` what `prepare` made of a successful answer.
    void Get(std::string address, Preparation prepare, Callback onDone) {
        Send(std::move(address), std::move(prepare), std::move(onDone));
    }

    /// Whether some request's callback has still to be called.
    virtual bool HasRequestInFlight() const = 0;

    /// Blocks until every request has been answered, and prepared, or has timed out; the next `Poll` delivers
    /// them. For runs on a simulated clock, whose frames take no real time.
    virtual void WaitForAnswers() = 0;

protected:
    /// Runs `prepare`, when there is one, on the answer before it is counted as answered.
    virtual void Send(std::string address, Preparation prepare, Callback onDone) = 0;
};

/// Keeps in `response` what `prepare` makes of it when it succeeded, or what `prepare` raised.
inline void Prepare(HttpResponse& response, const Network::Preparation& prepare) {
    if (!prepare || !response.Succeeded()) return;
    try {
        response.prepared = prepare(response);
    } catch (...) {
        response.prepared = std::current_exception();
    }
}

}  // namespace quoits

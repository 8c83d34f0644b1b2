#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/ports/network.h"

namespace quoits {

struct HttpLimits {
    /// For a whole request, redirects included, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// Of a body, once unpacked.
    std::size_t maxBytes = std::size_t{8} << 20U;
};

/// HTTP through libcurl. Nothing of it is set up before the first request.
class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(HttpLimits limits = {});
    ~CurlNetwork() override;

    /// Holds for later requests.
    void SetLimits(HttpLimits limits) { _limits = limits; }

    bool HasRequestInFlight() const override { return !_callbacks.empty(); }
    void WaitForAnswers() override;

    void Poll() override;
    /// The answers come on another thread, and only a frame takes them in.
    bool IsBusy() const override { return HasRequestInFlight(); }
    /// Abandons every request; no callback is called.
    void Reset() override;

private:
    class Worker;

    void Send(std::string address, Preparation prepare, Callback onDone) override;

    HttpLimits _limits;
    std::unique_ptr<Worker> _worker;
    std::map<std::uint64_t, Callback> _callbacks;
    std::uint64_t _nextId = 0;
};

}  // namespace quoits

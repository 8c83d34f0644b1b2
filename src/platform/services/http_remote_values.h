#pragma once

#include <optional>

#include "engine/ports/remote_values.h"
#include "platform/services/pending_calls.h"

namespace quoits {

struct HttpResponse;

/// Remote values from one JSON object on a web server. A member that is itself an object or a list is read
/// as its JSON text. The values in force are kept in the data folder.
class HttpRemoteValues final : public RemoteValues {
public:
    static constexpr std::string_view kFileName = "remote_values.json";

    void Fetch(std::function<void(Outcome)> onDone) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate() override;
    const RemoteValue* FindActive(std::string_view key) override;

    void Poll() override { _pending.Run(); }
    bool IsBusy() const override { return !_pending.IsEmpty(); }
    void Reset() override;

private:
    struct Document {
        std::string text;
        RemoteValueMap values;
    };

    Outcome Receive(HttpResponse& response);

    PendingCalls _pending;
    FetchInfo _lastFetch;
    std::optional<Document> _fetched;
    /// Read from the data folder on first use.
    std::optional<RemoteValueMap> _active;
};

}  // namespace quoits

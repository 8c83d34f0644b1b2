#pragma once

#include <cstddef>

#include "engine/ports/analytics.h"
#include "platform/services/pending_calls.h"

// The services that are told of events. Nothing leaves the machine: each event is a line of a journal in the
// data folder, {"service": ..., "name": ..., "params": {...}}.

namespace quoits {

inline constexpr std::string_view kEventJournal = "events.jsonl";
/// About three hundred levels of play. The journal before it is kept too.
inline constexpr std::size_t kMaxEventJournalBytes = std::size_t{256} * 1024;

class JournalAnalytics : public Analytics {
public:
    std::string ProductName() const override { return "event journal"; }
    void CheckDependencies(std::function<void(DependencyStatus)> onDone) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

    void Poll() override { _pending.Run(); }
    bool IsBusy() const override { return !_pending.IsEmpty(); }
    void Reset() override { _pending.Clear(); }

private:
    PendingCalls _pending;
    bool _collecting = true;
};

class JournalAttribution final : public Attribution {
public:
    void SendEvent(std::string_view name, const Values& values) override;
};

/// It has no pages, and so never hides the game.
class JournalSocialNetwork final : public SocialNetwork {
public:
    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onDone, std::function<void(bool)> onGameShown) override;
    void ActivateApp() override;

    void Poll() override { _pending.Run(); }
    bool IsBusy() const override { return !_pending.IsEmpty(); }
    void Reset() override;

private:
    PendingCalls _pending;
    bool _initialized = false;
};

class JournalEngineAnalytics final : public EngineAnalytics {
public:
    void CustomEvent(std::string_view name) override;
};

}  // namespace quoits

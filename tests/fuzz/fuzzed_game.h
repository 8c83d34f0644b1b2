#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ports/assets.h"
#include "engine/ports/network.h"
#include "platform/driver.h"
#include "platform/services/pending_calls.h"
#include "support/memory_storage.h"

namespace quoits {

/// Something that the game relies on does not hold for an input that its loader accepted.
class BrokenCheck : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Raises `BrokenCheck` with `what` unless `holds`.
void Check(bool holds, std::string_view what);

/// The shipped assets, with some paths shadowed by texts in memory.
class OverlayAssets final : public Assets {
public:
    OverlayAssets();

    void Put(const std::string& path, std::string content) { _texts[path] = std::move(content); }
    void Remove(const std::string& path) { _texts.erase(path); }

    bool Exists(std::string_view path) const override;
    std::optional<std::string> TryRead(std::string_view path) const override;
    std::filesystem::path FileOf(std::string_view path) const override { return _shipped.FileOf(path); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
    FolderAssets _shipped;
};

/// A network that serves only what it is given, and answers on the next poll as a real one would.
class CannedNetwork final : public Network {
public:
    /// What a request for `address` is answered with from now on.
    void Serve(const std::string& address, HttpResponse response) { _served[address] = std::move(response); }
    /// What every other address is answered with; by default an error.
    void ServeAnywhere(HttpResponse response) { _elsewhere = std::move(response); }

    bool HasRequestInFlight() const override { return _inFlight > 0; }
    void WaitForAnswers() override {}
    void Poll() override;
    void Reset() override;

private:
    void Send(std::string address, Preparation prepare, Callback onDone) override;

    std::map<std::string, HttpResponse, std::less<>> _served;
    std::optional<HttpResponse> _elsewhere;
    PendingCalls _answers;
    int _inFlight = 0;
};

/// The real game, or an engine without scenes, for the inputs that come from outside its assets. Its data
/// folder is in memory, it has no display and no sound, and nothing of it reaches a real network. It asks its
/// remote values of `kRemoteValuesAddress`.
class FuzzedGame : public Driver {
public:
    static constexpr std::string_view kRemoteValuesAddress = "http://127.0.0.1:1/config";

    FuzzedGame();
    ~FuzzedGame();

    FuzzedGame(const FuzzedGame&) = delete;
    FuzzedGame& operator=(const FuzzedGame&) = delete;

    /// Starts through the intro, and returns when the board is there.
    void Launch();
    /// Ends what runs and starts an engine without scenes, on the files that the data folder holds.
    void Restart();
    /// Runs frames until the network and the storage have nothing left to deliver.
    void Settle();

    MemoryDisk& TheDisk() { return _storage.Disk(); }
    CannedNetwork& TheNetwork() { return _network; }
    OverlayAssets& TheAssets() { return _assets; }

private:
    OverlayAssets& _assets;
    MemoryStorage& _storage;
    CannedNetwork& _network;
};

}  // namespace quoits

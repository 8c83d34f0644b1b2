/*
 * Runs the game for fuzzing on replaced ports: assets with an overlay in memory, storage in memory
 * and a network of prepared answers. The constructor provides these ports before it starts the
 * engine, and Restart keeps them, so files, overlay texts and served answers outlast it. A request
 * takes its answer when it is sent and delivers it when the network is polled, which frames and
 * Settle build on. Loops that wait for the game have a limit on their frames, so no input can hold
 * them for ever.
 */
#include "fuzz/fuzzed_game.h"

#include <chrono>

#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "platform/setup.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;

/// No interstitial gets in the way, and the remote values come from the canned network.
constexpr std::string_view kServices = R"({"remoteConfigUrl": "http://127.0.0.1:1/config",
    "ads": {"banner": true, "interstitial": false, "rewarded": true}})";

OverlayAssets& ProvideContent(Ports& ports) {
    ProvideContentPorts(ports, {ShippedAssetsFolder()}, 1);
    OverlayAssets& assets = ports.Provide<Assets, OverlayAssets>();
    // This shadows the shipped services.json, and must be in place before the engine starts and
    // reads its settings.
    assets.Put("services.json", std::string(kServices));
    return assets;
}

}  // namespace

void Check(bool holds, std::string_view what) {
    if (!holds) throw BrokenCheck(std::string(what));
}

OverlayAssets::OverlayAssets() : _shipped({ShippedAssetsFolder()}) {}

bool OverlayAssets::Exists(std::string_view path) const {
    return _texts.contains(path) || _shipped.Exists(path);
}

std::optional<std::string> OverlayAssets::TryRead(std::string_view path) const {
    // A text in the overlay wins even when it is empty: the path then reads as an empty file, not
    // as a missing one.
    if (const auto text = _texts.find(path); text != _texts.end()) return text->second;
    return _shipped.TryRead(path);
}

void CannedNetwork::Send(std::string address, Preparation prepare, Callback onDone) {
    const auto served = _served.find(address);
    // An address of its own comes before the answer for everywhere else, and that before the
    // error. The answer is copied now, so a later Serve does not change a request already under
    // way.
    HttpResponse response = served != _served.end() ? served->second
                            : _elsewhere            ? *_elsewhere
                                         : HttpResponse{.error = "nothing is served at " + address};
    Prepare(response, prepare);
    ++_inFlight;
    _answers.Post([this, response = std::move(response), onDone = std::move(onDone)]() mutable {
        // Counted down before the callback runs, so the callback no longer sees its own request as
        // in flight and may send another.
        --_inFlight;
        onDone(response);
    });
}

void CannedNetwork::Poll() {
    _answers.Run();
}

void CannedNetwork::Reset() {
    // The two go together: a dropped answer never counts itself down, so without the zero a
    // request would seem in flight for ever.
    _answers.Clear();
    _inFlight = 0;
}

FuzzedGame::FuzzedGame()
    : Driver(std::chrono::local_days(2026y / 3 / 2) + 12h),
      _assets(ProvideContent(ThePorts())),
      _storage(ThePorts().Provide<Storage, MemoryStorage>()),
      _network(ThePorts().Provide<Network, CannedNetwork>()) {
    ProvideServicePorts(ThePorts());
    StartEngine();
}

FuzzedGame::~FuzzedGame() {
    StopEngine();
}

void FuzzedGame::Launch() {
    Scenes::Load("Intro");
    constexpr int kMostFrames = 500;
    // An intro that is still loaded after 500 frames is an error, not an endless wait.
    for (int frame = 0; Scenes::IsLoaded("Intro"); ++frame) {
        if (frame == kMostFrames) throw Error("the intro does not end");
        Frames();
    }
}

void FuzzedGame::Restart() {
    StopEngine();
    StartEngine();
}

void FuzzedGame::Settle() {
    constexpr int kMostFrames = 50;
    // Returns quietly after 50 frames even with a request still open, as when each answer sets off
    // the next request.
    for (int frame = 0; frame < kMostFrames && _network.HasRequestInFlight(); ++frame) Frames();
}

}  // namespace quoits

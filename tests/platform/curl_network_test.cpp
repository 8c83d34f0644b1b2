/*
 * Runs the network against a local HTTP server and checks which answers arrive, in what form and
 * when. Requests are worked on in the background, but their callbacks run only inside Poll, so a
 * test asks, waits and then polls. Failures come through the same callback as successes, with an
 * error text. Later tests cover stalled requests, resets, callbacks that throw, and answers
 * prepared on another thread.
 */
#include "platform/curl_network.h"

#include <any>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "support/error_lines.h"
#include "support/http_server.h"

namespace quoits {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class CurlNetworkTest : public testing::Test {
protected:
    void Get(const std::string& address) {
        network.Get(address, [this](const HttpResponse& response) { responses.push_back(response); });
    }

    void Deliver() {
        // Waiting alone runs no callback; the poll after it hands the answers over.
        network.WaitForAnswers();
        network.Poll();
    }

    // Declared before the network and so destroyed after it: the server is still there while the
    // network shuts down.
    HttpServer server;
    CurlNetwork network{{.maxBytes = 100'000}};
    std::vector<HttpResponse> responses;
};

TEST_F(CurlNetworkTest, FollowsRedirectsAndDeliversOnlyFromPoll) {
    // Exactly 100,000 bytes, the most that the limit allows. The zero bytes show that the body is
    // kept by its length and not cut at the first zero.
    const std::string body = std::string(99'999, '\0') + "!";
    server.Redirect("/old", "/new?v=2");
    server.Serve("/new?v=2", body);

    Get(server.Address("/old"));
    network.WaitForAnswers();
    EXPECT_TRUE(responses.empty());
    // An answer that has come in but has not been handed over still counts as in flight.
    EXPECT_TRUE(network.HasRequestInFlight());

    network.Poll();
    EXPECT_FALSE(network.HasRequestInFlight());
    ASSERT_EQ(responses.size(), 1U);
    EXPECT_EQ(responses[0].error, "");
    EXPECT_EQ(responses[0].status, 200);
    EXPECT_EQ(responses[0].body, body);
    EXPECT_THAT(server.Requests(), ElementsAre("/old", "/new?v=2"));
}

TEST_F(CurlNetworkTest, EveryKindOfFailureEndsInAnErrorText) {
    server.Serve("/broken", "sorry", 500);
    server.Serve("/huge", std::string(100'001, 'x'));
    server.ServeRaw("/garbage", "\x01\x02 not HTTP at all");
    // Ten bytes are announced and four are sent before the end.
    server.ServeRaw("/short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    server.Redirect("/loop", "/loop");
    server.Redirect("/escape", "file:///etc/passwd");
    server.Redirect("/ftp", "ftp://127.0.0.1/");
    // Each address is paired with a part of the error text it must give. The https entry swaps the
    // scheme of the server's own address, so a TLS handshake meets a plain HTTP port. A file
    // address is refused at once when asked for directly, and as a forbidden protocol when a
    // redirect leads to it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {server.Address("/broken"), "500"},
        {server.Address("/nowhere"), "404"},
        {server.Address("/huge"), "larger than"},
        {server.Address("/garbage"), ""},
        {server.Address("/short"), "partial"},
        {server.Address("/loop"), "redirects"},
        {server.Address("/escape"), "protocol"},
        {server.Address("/ftp"), "protocol"},
        {server.RefusingAddress(), "connect"},
        {"https" + server.Address("/plain").substr(4), "SSL"},
        {"file:///etc/passwd", "no http"},
        {"127.0.0.1/no-scheme", "no http"},
        {"", "no http"},
    };
    for (const auto& [address, error] : cases) Get(address);
    Deliver();

    ASSERT_EQ(responses.size(), cases.size());
    // Matching by index relies on answers handed over in one poll coming in the order of the
    // requests.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_FALSE(responses[i].Succeeded()) << cases[i].first;
        EXPECT_THAT(responses[i].error, HasSubstr(cases[i].second)) << cases[i].first;
    }
}

TEST_F(CurlNetworkTest, AStalledRequestTimesOut) {
    server.Stall("/stall");
    network.SetLimits({.timeout = 100ms});
    Get(server.Address("/stall"));
    Deliver();
    EXPECT_THAT(At(responses, 0).error, HasSubstr("Timeout"));
}

TEST_F(CurlNetworkTest, AStalledRequestHoldsUpNeitherOthersNorAReset) {
    server.Stall("/stall");
    server.Serve("/quick", "quick");
    Get(server.Address("/stall"));
    Get(server.Address("/quick"));
    // Polls in a loop because waiting for all answers would include the stalled one.
    for (; responses.empty(); network.Poll()) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(network.HasRequestInFlight());

    // This has no scheme, so it fails without the server. The reset must drop its answer along
    // with the stalled request, which leaves just the two quick ones at the end.
    Get("answered but not delivered");
    network.Reset();
    EXPECT_FALSE(network.HasRequestInFlight());
    Get(server.Address("/quick"));
    Deliver();
    const auto isQuick = testing::Field(&HttpResponse::body, "quick");
    EXPECT_THAT(responses, ElementsAre(isQuick, isQuick));
}

TEST_F(CurlNetworkTest, ACallbackMayAskAgainAndRaiseWithoutLosingOtherAnswers) {
    const ErrorLines errors;
    network.Get("first", [this](const HttpResponse&) {
        // Asked for from inside a poll, this is answered in the next one: the first delivery
        // brings only the second request's answer. The exception that follows is logged and does
        // not keep that answer back.
        Get("third");
        throw Error("from the callback");
    });
    Get("second");
    Deliver();
    EXPECT_EQ(responses.size(), 1U);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("from the callback")));
    Deliver();
    EXPECT_EQ(responses.size(), 2U);
}

TEST_F(CurlNetworkTest, AnAnswerIsPreparedOffTheMainThreadAndDeliveredFromPoll) {
    server.Serve("/text", "some text");
    server.Serve("/bad", "bad");
    const auto prepare = [](const HttpResponse& response) -> std::any {
        // An exception thrown here does not surface on the worker thread. It is kept with the
        // answer and thrown again where the callback takes the prepared value.
        if (response.body == "bad") throw Error("unprepared");
        return std::pair(std::this_thread::get_id(), response.body.size());
    };
    std::vector<std::string> delivered;
    const auto keep = [&](HttpResponse& response) {
        try {
            const auto [thread, size] = response.TakePrepared<std::pair<std::thread::id, std::size_t>>();
            EXPECT_NE(thread, std::this_thread::get_id());
            delivered.push_back(fmt::format("{} {}", response.body, size));
        } catch (const Error& error) {
            delivered.push_back(error.what());
        }
    };
    for (const char* path : {"/text", "/bad"}) network.Get(server.Address(path), prepare, keep);
    network.Get(server.Address("/nowhere"), prepare, [&](HttpResponse& response) {
        // A failed request is not prepared at all, so the callback finds only the error.
        EXPECT_FALSE(response.prepared.has_value());
        delivered.push_back(response.error);
    });

    network.WaitForAnswers();
    EXPECT_TRUE(delivered.empty());
    network.Poll();
    EXPECT_THAT(delivered, ElementsAre("some text 9", "unprepared", HasSubstr("404")));
}

// A quit resets the network. It must not wait for the reading of a large answer, which a hostile one can
// make last for as long as its reader takes.
TEST_F(CurlNetworkTest, NeitherAResetNorTheEndWaitsForAnAnswerBeingPrepared) {
    // Holds a preparation at a known point: it reports that it has entered, then waits until the
    // gate is opened.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool entered = false;
        bool open = false;
    };
    // Shared, because a preparation can outlive the network that began it; each lambda keeps the
    // gate alive for itself.
    const auto gate = std::make_shared<Gate>();
    const auto prepareBehindTheGate = [gate](const HttpResponse&) -> std::any {
        std::unique_lock lock(gate->mutex);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(lock, [&] { return gate->open; });
        return {};
    };
    const auto open = [gate] {
        const std::lock_guard lock(gate->mutex);
        gate->open = true;
        gate->changed.notify_all();
    };
    // Lest a wait for the preparation hang the test, the gate opens by itself in the end.
    std::thread watchdog([gate, open] {
        std::unique_lock lock(gate->mutex);
        if (!gate->changed.wait_for(lock, 30s, [&] { return gate->open; })) {
            // Opening takes the same mutex, so it has to be released first or this thread would
            // block itself.
            lock.unlock();
            open();
        }
    });
    server.Serve("/text", "some text");
    // The first round resets the fixture's network; the second destroys one of its own.
    for (int round = 0; round < 2; ++round) {
        std::optional<CurlNetwork> ending;
        CurlNetwork& network = round == 0 ? this->network : ending.emplace();
        network.Get(server.Address("/text"), prepareBehindTheGate, [](HttpResponse&) { ADD_FAILURE(); });
        {
            std::unique_lock lock(gate->mutex);
            gate->changed.wait(lock, [&] { return gate->entered; });
            // Cleared so that the second round waits for its own preparation and not for the mark
            // left by the first.
            gate->entered = false;
        }
        if (round == 0) network.Reset();
        ending.reset();
        const std::lock_guard lock(gate->mutex);
        // Had the reset or the destructor waited for the preparation, only the watchdog could have
        // ended that wait, and the gate would be open by now.
        EXPECT_FALSE(gate->open) << "round " << round;
    }
    // Opened before the join, which would otherwise last until the watchdog's 30 s are over.
    open();
    watchdog.join();

    // The network that was reset still serves new requests, and nothing from before the reset
    // turns up.
    Get(server.Address("/text"));
    Deliver();
    EXPECT_THAT(responses, ElementsAre(testing::Field(&HttpResponse::body, "some text")));
}

}  // namespace
}  // namespace quoits

#include "platform/curl_network.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/ports/address.h"
#include "platform/shared_library.h"

namespace quoits {
namespace {

struct CurlFunctions : SharedLibrary {
    CurlFunctions() : SharedLibrary("libcurl.so.4") {}

    QUOITS_IMPORT(curl_easy_cleanup);
    QUOITS_IMPORT(curl_easy_getinfo);
    QUOITS_IMPORT(curl_easy_init);
    QUOITS_IMPORT(curl_easy_setopt);
    QUOITS_IMPORT(curl_easy_strerror);
    QUOITS_IMPORT(curl_global_cleanup);
    QUOITS_IMPORT(curl_global_init);
    QUOITS_IMPORT(curl_multi_add_handle);
    QUOITS_IMPORT(curl_multi_cleanup);
    QUOITS_IMPORT(curl_multi_info_read);
    QUOITS_IMPORT(curl_multi_init);
    QUOITS_IMPORT(curl_multi_perform);
    QUOITS_IMPORT(curl_multi_poll);
    QUOITS_IMPORT(curl_multi_remove_handle);
    QUOITS_IMPORT(curl_multi_wakeup);
};

/// Loaded at the first request. The game plays on without it, and the log says once why nothing can be
/// fetched.
const CurlFunctions* LoadedCurl() {
    static const std::unique_ptr<const CurlFunctions> kLoaded = []() -> std::unique_ptr<const CurlFunctions> {
        try {
            return std::make_unique<const CurlFunctions>();
        } catch (const Error& error) {
            Log::Warning("nothing can be fetched without libcurl: {}", error.what());
            return nullptr;
        }
    }();
    return kLoaded.get();
}

/// Once a worker has found the library.
const CurlFunctions& Curl() {
    return *LoadedCurl();
}

struct Request {
    std::uint64_t id = 0;
    std::string address;
    HttpLimits limits;
    Network::Preparation prepare;
};

struct Answer {
    std::uint64_t id = 0;
    HttpResponse response;
};

class CurlLibrary {
public:
    CurlLibrary() { Curl().curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { Curl().curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

/// One request, which is part of `multi` for as long as it lives.
class Transfer {
public:
    Transfer(CURLM* multi, Request request) : _multi(multi), _request(std::move(request)) {
        constexpr const char* kProtocols = "http,https";
        constexpr long kMaxRedirects = 8;
        CURL* easy = Handle();
        Curl().curl_easy_setopt(easy, CURLOPT_URL, _request.address.c_str());
        Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        Curl().curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.limits.timeout.count()));
        Curl().curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Or an abandoned request would wait for its name look-up, and hold up quitting.
        Curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        Curl().curl_multi_add_handle(_multi, easy);
    }
    ~Transfer() { Curl().curl_multi_remove_handle(_multi, Handle()); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* Handle() const { return _easy.get(); }

    /// Leaves the preparation to the caller.
    Answer Finish(CURLcode result) {
        long status = 0;
        Curl().curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK) _body.clear();
        return {_request.id, {static_cast<int>(status), std::move(_body), ErrorText(result, status)}};
    }

    Network::Preparation TakePreparation() { return std::move(_request.prepare); }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        if (self._body.size() + count > self._request.limits.maxBytes) return CURL_WRITEFUNC_ERROR;
        self._body.append(bytes, count);
        return count;
    }

    std::string ErrorText(CURLcode result, long status) const {
        if (result == CURLE_WRITE_ERROR)
            return fmt::format("the answer is larger than {} bytes", _request.limits.maxBytes);
        if (result != CURLE_OK) return Curl().curl_easy_strerror(result);
        if (status < 200 || status > 299) return fmt::format("HTTP status {}", status);
        return {};
    }

    CURLM* _multi;
    Request _request;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{Curl().curl_easy_init(),
                                                              Curl().curl_easy_cleanup};
    std::string _body;
};

/// The answers that `Poll` has still to take. The threads that prepare answers share it, for nothing waits
/// for them: neither a reset nor a quit waits for the reading of a large answer.
struct Inbox {
    void Keep(Answer answer) {
        const std::lock_guard lock(mutex);
        answers.push_back(std::move(answer));
        answered.notify_all();
    }

    std::mutex mutex;
    std::condition_variable answered;
    std::vector<Answer> answers;
};

struct Preparing {
    Answer answer;
    Network::Preparation prepare;
};

/// On a thread of its own, which the process may end in the middle.
void PrepareApart(const std::shared_ptr<Inbox>& inbox, Answer answer, Network::Preparation prepare) {
    const auto job = std::make_shared<Preparing>(Preparing{std::move(answer), std::move(prepare)});
    const auto work = [inbox, job] {
        Prepare(job->answer.response, job->prepare);
        inbox->Keep(std::move(job->answer));
    };
    try {
        std::thread(work).detach();
    } catch (const std::system_error&) {
        work();  // no thread to be had
    }
}

}  // namespace

/// Drives the transfers on a thread: even curl's non-blocking calls stop to load certificates and do sums.
/// Each answer that has a preparation is prepared on a thread of its own, before it is kept.
class CurlNetwork::Worker {
public:
    Worker() {
        if (LoadedCurl() == nullptr) return;
        _library.emplace();
        _multi = {Curl().curl_multi_init(), Curl().curl_multi_cleanup};
        if (!_multi) throw Error("the network library could not be started");
        _thread = std::thread([this] { Run(); });
    }

    ~Worker() {
        if (!_thread.joinable()) return;
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        Curl().curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    void Send(Request request) {
        if (!_multi) {
            _inbox->Keep({request.id, {.error = "libcurl cannot be loaded"}});
            return;
        }
        if (!IsWebAddress(request.address)) {
            _inbox->Keep(
                {request.id, {.error = fmt::format("'{}' is no http or https address", request.address)}});
            return;
        }
        const std::lock_guard lock(_mutex);
        _requests.push_back(std::move(request));
        Curl().curl_multi_wakeup(_multi.get());
    }

    void WaitForAnswers(std::size_t count) {
        std::unique_lock lock(_inbox->mutex);
        _inbox->answered.wait(lock, [&] { return _inbox->answers.size() >= count; });
    }

    std::vector<Answer> TakeAnswers() {
        const std::lock_guard lock(_inbox->mutex);
        return std::exchange(_inbox->answers, {});
    }

private:
    void Run() {
        // A new request, an answer or a time-out ends the sleep.
        constexpr int kLongestSleepMs = 3'600'000;
        while (StartRequests()) {
            int running = 0;
            Curl().curl_multi_perform(_multi.get(), &running);
            CollectAnswers();
            Curl().curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    /// Returns false when it is time to stop.
    bool StartRequests() {
        const std::lock_guard lock(_mutex);
        for (Request& request : std::exchange(_requests, {})) {
            auto transfer = std::make_unique<Transfer>(_multi.get(), std::move(request));
            CURL* handle = transfer->Handle();
            _transfers[handle] = std::move(transfer);
        }
        return !_stopping;
    }

    void CollectAnswers() {
        int left = 0;
        while (const CURLMsg* message = Curl().curl_multi_info_read(_multi.get(), &left)) {
            const auto finished = _transfers.extract(message->easy_handle);
            Answer answer = finished.mapped()->Finish(message->data.result);
            Network::Preparation prepare = finished.mapped()->TakePreparation();
            if (prepare && answer.response.Succeeded()) {
                PrepareApart(_inbox, std::move(answer), std::move(prepare));
            } else {
                _inbox->Keep(std::move(answer));
            }
        }
    }

    /// Neither is there without libcurl: then each request fails at once, and no thread runs.
    std::optional<CurlLibrary> _library;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{nullptr, nullptr};
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;

    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    /// Of the requests and of stopping.
    std::mutex _mutex;
    std::vector<Request> _requests;
    bool _stopping = false;

    std::thread _thread;
};

CurlNetwork::CurlNetwork(HttpLimits limits) : _limits(limits) {}

CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::Send(std::string address, Preparation prepare, Callback onDone) {
    if (!_worker) _worker = std::make_unique<Worker>();
    const std::uint64_t id = _nextId++;
    _callbacks[id] = std::move(onDone);
    _worker->Send({id, std::move(address), _limits, std::move(prepare)});
}

void CurlNetwork::WaitForAnswers() {
    if (HasRequestInFlight()) _worker->WaitForAnswers(_callbacks.size());
}

void CurlNetwork::Poll() {
    if (!HasRequestInFlight()) return;
    std::vector<Answer> answers = _worker->TakeAnswers();
    // In the order asked rather than answered, so that a run that waits for its answers repeats exactly.
    std::ranges::sort(answers, {}, &Answer::id);
    for (Answer& answer : answers) {
        const auto callback = _callbacks.extract(answer.id);
        if (callback) Guard([&] { callback.mapped()(answer.response); });
    }
}

void CurlNetwork::Reset() {
    _worker.reset();
    _callbacks.clear();
}

}  // namespace quoits

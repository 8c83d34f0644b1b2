#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_descriptor.h"
#include "support/scoped_variable.h"

namespace quoits {

/// A real HTTP server on a free loopback port. A route is a path with its query, and may be set again at any
/// time; a path without a route gets a 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();

    /// "http://127.0.0.1:<port>" and `path`.
    std::string Address(std::string_view path) const;
    /// An address at which the connection is refused.
    std::string RefusingAddress() const;

    void Serve(const std::string& path, std::string_view body, int status = 200);
    void Redirect(const std::string& path, std::string_view location);
    /// Answers with these bytes alone, which need not be HTTP.
    void ServeRaw(const std::string& path, std::string bytes);
    /// Takes the request and never answers.
    void Stall(const std::string& path);

    /// The paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    struct Route {
        std::string bytes;
        bool stalls = false;
    };

    void SetRoute(const std::string& path, Route route);
    Route Receive(const std::string& path);
    void Run();

    ScopedVariable _noProxy{"no_proxy", "127.0.0.1"};
    FileDescriptor _listener;
    /// Holds a port without listening on it.
    FileDescriptor _refuser;
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace quoits

/*
 * Answers HTTP requests from one background thread, which accepts a connection, reads the
 * requested path, looks up its route, sends the bytes and closes, one connection after another.
 * Tests change routes and read the request list from their own thread, so both are guarded by the
 * mutex.
 */
#include "support/http_server.h"

#include <array>
#include <cerrno>
#include <list>
#include <sstream>

#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

int BindToLoopback() {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at zero, which makes the system pick a free one; AddressOf asks for it
    // later.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw Error("cannot bind a loopback port");
    return descriptor;
}

std::string AddressOf(const FileDescriptor& socket, std::string_view path) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("http://127.0.0.1:{}{}", ntohs(address.sin_port), path);
}

std::string Response(int status, std::string_view headers, std::string_view body) {
    return fmt::format("HTTP/1.1 {} Status\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                       headers, body.size(), body);
}

/// Empty when the client leaves early or does not send a GET.
std::string ReadRequestedPath(const FileDescriptor& connection) {
    std::string request;
    std::array<char, 4096> block{};
    // A request may arrive in pieces, so reading goes on until the blank line that ends the
    // headers. A count of zero means the client closed, a negative one an error or the timeout.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection.Get(), block.data(), block.size(), 0);
        if (count <= 0) return {};
        request.append(block.data(), static_cast<std::size_t>(count));
        // Giving up at the first wrong byte avoids waiting for a blank line that may never come.
        if (!request.starts_with('G')) return {};
    }
    std::string method;
    std::string path;
    std::istringstream(request) >> method >> path;
    return path;
}

}  // namespace

HttpServer::HttpServer() : _listener(BindToLoopback()), _refuser(BindToLoopback()) {
    listen(_listener.Get(), SOMAXCONN);
    // Connections inherit it, so a client that neither writes nor reads cannot hang a test.
    const timeval patience{.tv_sec = 5};
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        setsockopt(_listener.Get(), SOL_SOCKET, option, &patience, sizeof patience);
    // The thread starts last, when the socket already listens and has its timeouts.
    _thread = std::thread([this] { Run(); });
}

HttpServer::~HttpServer() {
    // The shutdown makes the blocked accept4 fail with EINVAL, which ends Run. The join has to
    // follow before the members that Run uses are destroyed.
    shutdown(_listener.Get(), SHUT_RDWR);
    _thread.join();
}

std::string HttpServer::Address(std::string_view path) const {
    return AddressOf(_listener, path);
}

std::string HttpServer::RefusingAddress() const {
    return AddressOf(_refuser, "/");
}

void HttpServer::Serve(const std::string& path, std::string_view body, int status) {
    ServeRaw(path, Response(status, "", body));
}

void HttpServer::Redirect(const std::string& path, std::string_view location) {
    ServeRaw(path, Response(302, fmt::format("Location: {}\r\n", location), ""));
}

void HttpServer::ServeRaw(const std::string& path, std::string bytes) {
    SetRoute(path, {std::move(bytes)});
}

void HttpServer::Stall(const std::string& path) {
    SetRoute(path, {.stalls = true});
}

std::vector<std::string> HttpServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpServer::SetRoute(const std::string& path, Route route) {
    const std::lock_guard lock(_mutex);
    _routes[path] = std::move(route);
}

HttpServer::Route HttpServer::Receive(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(path);
    // The route is returned as a copy, so a test may replace it while the old answer is still
    // being sent.
    return _routes.contains(path) ? _routes.at(path) : Route{Response(404, "", "")};
}

void HttpServer::Run() {
    std::list<FileDescriptor> connections;
    while (true) {
        const int accepted = accept4(_listener.Get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted < 0 && errno == EINVAL) return;
        const FileDescriptor& connection = connections.emplace_back(accepted);
        const std::string path = ReadRequestedPath(connection);
        const Route route = path.empty() ? Route{} : Receive(path);
        // A stalled connection stays in the list and so remains open until Run returns; an
        // answered one is removed, which closes it.
        if (route.stalls) continue;
        // MSG_NOSIGNAL turns a client that has left into a plain error instead of a signal that
        // would end the test process.
        send(connection.Get(), route.bytes.data(), route.bytes.size(), MSG_NOSIGNAL);
        connections.pop_back();
    }
}

}  // namespace quoits

/*
 * Runs the playtest program from the folder of the running test, and talks to it in lines over a
 * pair of sockets. Send writes a command, and Receive waits for one line of JSON. Quit closes this
 * side, which the program sees as the end of its input, and collects its exit status; without it
 * the destructor kills and collects the process.
 */
#include "reliability/playtest_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr int kPatienceMilliseconds = 60'000;

}  // namespace

PlaytestProcess::PlaytestProcess(std::vector<std::string> arguments, const std::string& logFile) {
    std::array<int, 2> ends{};
    // With SOCK_CLOEXEC the program inherits no copy of this side's end. If it held one, closing
    // the socket in Quit would not end its input. The copies made by dup2 do stay open in it.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw Error("no socket");
    _socket.emplace(ends[0]);
    // Closed here when the constructor returns, so that only the program holds this end and its
    // exit is noticed in Receive.
    const FileDescriptor farEnd(ends[1]);

    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, farEnd.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, farEnd.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int failure = posix_spawn(&_id, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // No destructor runs after a throw from here, so kill() is not reached with an `_id` of 0,
    // which would signal the whole process group.
    if (failure != 0) throw Error("cannot start {}", program);
}

PlaytestProcess::~PlaytestProcess() {
    if (_hasEnded) return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

int PlaytestProcess::Quit() {
    _socket.reset();
    int status = 0;
    const auto patience = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPatienceMilliseconds);
    while (waitpid(_id, &status, WNOHANG) == 0) {
        // After a minute the program is killed, the next rounds collect it, and the result is -1.
        if (std::chrono::steady_clock::now() > patience) kill(_id, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Once collected, the id may go to another process, so the destructor must not signal it.
    _hasEnded = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PlaytestProcess::Send(std::string_view command) const {
    const std::string line = fmt::format("{}\n", command);
    // MSG_NOSIGNAL turns a closed socket into an error here, where SIGPIPE would end the tests.
    if (send(_socket->Get(), line.data(), line.size(), MSG_NOSIGNAL) < 0) throw Error("playtest has ended");
}

Json PlaytestProcess::Receive() {
    // A read may bring part of a line or several lines. What follows the first line break stays in
    // `_received` for the next call. The patience counts anew for each read.
    while (_received.find('\n') == std::string::npos) {
        pollfd readable{.fd = _socket->Get(), .events = POLLIN};
        if (poll(&readable, 1, kPatienceMilliseconds) != 1) throw Error("playtest does not answer");
        std::array<char, 1024> buffer{};
        const ssize_t count = read(_socket->Get(), buffer.data(), buffer.size());
        if (count <= 0) throw Error("playtest has ended");
        _received.append(buffer.data(), count);
    }
    const std::size_t end = _received.find('\n');
    Json answer = ParseJson(std::string_view(_received).substr(0, end));
    _received.erase(0, end + 1);
    return answer;
}

}  // namespace quoits

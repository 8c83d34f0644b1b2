#include "reliability/playtest_process.h"

#include <array>
#include <csignal>
#include <filesystem>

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

PlaytestProcess::PlaytestProcess(std::vector<std::string> arguments) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) throw Error("no socket");
    _socket.emplace(ends[0]);
    const FileDescriptor farEnd(ends[1]);

    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, farEnd.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, farEnd.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failure = posix_spawn(&_id, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) throw Error("cannot start {}", program);
}

PlaytestProcess::~PlaytestProcess() {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

void PlaytestProcess::Send(std::string_view command) const {
    const std::string line = fmt::format("{}\n", command);
    if (send(_socket->Get(), line.data(), line.size(), MSG_NOSIGNAL) < 0) throw Error("playtest has ended");
}

Json PlaytestProcess::Receive() {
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

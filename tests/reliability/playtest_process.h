#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/reflect/json.h"
#include "platform/file_descriptor.h"

namespace quoits {

/// The playtest program that stands beside the tests, running as a process of its own. Unless it has quit,
/// its end is a SIGKILL, at the moment that this is destroyed.
class PlaytestProcess {
public:
    /// Its log goes to `logFile`, and is dropped without one.
    explicit PlaytestProcess(std::vector<std::string> arguments, const std::string& logFile = "/dev/null");
    ~PlaytestProcess();

    PlaytestProcess(const PlaytestProcess&) = delete;
    PlaytestProcess& operator=(const PlaytestProcess&) = delete;

    /// Ends its input, as at the end of a script, and waits for it to close. Gives its exit status, or -1
    /// when a signal ended it.
    int Quit();

    /// Returns at once.
    void Send(std::string_view command) const;
    /// Waits for the next answer. Raises an error if the process has ended, or hangs.
    Json Receive();

private:
    pid_t _id = 0;
    bool _hasEnded = false;
    /// The other end is its standard input and output.
    std::optional<FileDescriptor> _socket;
    std::string _received;
};

}  // namespace quoits

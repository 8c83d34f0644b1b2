#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/reflect/json.h"
#include "platform/file_descriptor.h"

namespace quoits {

/// The playtest program that stands beside the tests, running as a process of its own. Its end is always a
/// SIGKILL, at the moment that this is destroyed.
class PlaytestProcess {
public:
    explicit PlaytestProcess(std::vector<std::string> arguments);
    ~PlaytestProcess();

    /// Returns at once.
    void Send(std::string_view command) const;
    /// Waits for the next answer. Raises an error if the process has ended, or hangs.
    Json Receive();

private:
    pid_t _id = 0;
    /// The other end is its standard input and output.
    std::optional<FileDescriptor> _socket;
    std::string _received;
};

}  // namespace quoits

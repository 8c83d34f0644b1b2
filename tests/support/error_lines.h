#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace quoits {

/// Collects the log's errors, for a test that runs without the engine.
class ErrorLines {
public:
    std::vector<std::string> lines;

private:
    LogListener _listener{[this](const LogLine& line) {
        if (line.IsError()) lines.push_back(line.text);
    }};
};

}  // namespace quoits

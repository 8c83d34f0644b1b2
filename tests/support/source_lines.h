#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quoits {

struct SourceLine {
    /// From src/.
    std::string file;
    std::string text;
    std::string textAbove;
};

/// Every line under src/ that begins with `start`, for the tests that hold the code to a rule.
inline std::vector<SourceLine> SourceLinesStartingWith(const std::string& start) {
    std::vector<SourceLine> lines;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        for (std::string line, above; std::getline(source, line); above = line) {
            if (line.starts_with(start))
                lines.push_back({entry.path().lexically_relative("src"), line, above});
        }
    }
    return lines;
}

}  // namespace quoits

#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/math/math.h"
#include "engine/ports/clock.h"

namespace quoits {

/// The words of a command or of the command line, taken from the front. A word that is missing or has the
/// wrong form raises `FormatError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}
    /// Splits at white space.
    explicit Arguments(const std::string& line);

    bool IsEmpty() const { return _next == _words.size(); }
    /// Raises when a word is left.
    void End() const;

    std::string Word();
    /// All the words that are left, for a name or a path with spaces in it.
    std::string Rest();
    /// Takes the next word only if it is this one.
    bool Skip(std::string_view word);

    template <class T>
    T Number() {
        const std::string word = Word();
        T number{};
        const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
        if (failure != std::errc() || *end != '\0' || !std::isfinite(number)) {
            throw FormatError("'{}' is not a number that will do", word);
        }
        return number;
    }
    /// "540x960"
    Vec2Int Size();
    /// "2026-03-02T12:00:00"
    DateTime Date();

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace quoits

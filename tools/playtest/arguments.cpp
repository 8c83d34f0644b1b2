/*
 * Splits a line into words and hands them out from the front, with _next marking the first one not
 * yet taken. Rest, Size and Date draw on Word, so they raise when nothing is left, and a word of
 * the wrong form has been taken by the time the error is raised.
 */
#include "playtest/arguments.h"

#include <ctime>
#include <iterator>
#include <sstream>

namespace quoits {

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    _words.assign(std::istream_iterator<std::string>(stream), {});
}

void Arguments::End() const {
    if (!IsEmpty()) throw FormatError("'{}' is one argument too many", _words[_next]);
}

std::string Arguments::Word() {
    if (IsEmpty()) throw FormatError("an argument is missing");
    return _words[_next++];
}

std::string Arguments::Rest() {
    // Words are joined by one space, however many stood between them.
    std::string rest = Word();
    while (!IsEmpty()) rest += ' ' + Word();
    return rest;
}

bool Arguments::Skip(std::string_view word) {
    if (IsEmpty() || _words[_next] != word) return false;
    ++_next;
    return true;
}

Vec2Int Arguments::Size() {
    std::istringstream stream(Word());
    Vec2Int size;
    char by = 0;
    // Reading the last number must reach the end of the word, so 540x960px is refused.
    if (!(stream >> size.x >> by >> size.y) || by != 'x' || !stream.eof()) {
        throw FormatError("'{}' is not a size such as 540x960", stream.str());
    }
    return size;
}

DateTime Arguments::Date() {
    using namespace std::chrono;
    const std::string word = Word();
    std::tm parts{};
    const char* end = strptime(word.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // The C structure counts years from 1900 and months from 0, so March 2026 arrives as 126 and
    // 2. The date is then tested as a whole, which refuses 31 February.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (end == nullptr || *end != '\0' || !date.ok()) {
        throw FormatError("'{}' is not a date such as 2026-03-02T12:00:00", word);
    }
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

}  // namespace quoits

#pragma once

#include <algorithm>
#include <array>
#include <ctime>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace quoits {

/// The processor time this thread has taken, in seconds. Unlike the wall clock, it does not grow with the
/// work of other programs on a busy machine.
inline double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The least processor time of this thread that each of `works` takes over `rounds` runs. The works take
/// turns, so that a busy spell of the machine, which slows even processor time through the caches that it
/// shares, falls on each of them alike.
inline std::vector<double> LeastThreadSeconds(int rounds, const std::vector<std::function<void()>>& works) {
    std::vector<double> least(works.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            const double start = ThreadSeconds();
            works[i]();
            least[i] = std::min(least[i], ThreadSeconds() - start);
        }
    }
    return least;
}

/// The least processor time that `read` takes of a JSON object of 10,000 members that no reader knows, and of
/// one of four times as many, each ending in `last` (such as R"("name":"Polly")"). An object that keeps the
/// order of its members looks through them all for each one that it takes in, and so costs the square of
/// them. `read` is given the text and how many members stand before `last`.
inline std::array<double, 2> SecondsToReadAmongManyMembers(
    std::string_view last, const std::function<void(const std::string& text, int members)>& read) {
    const auto among = [last](int members) {
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += fmt::format(R"("key {}":{},)", members - i, i);
        return fmt::format("{}{}}}", text, last);
    };
    constexpr int kMany = 10'000;
    const std::string many = among(kMany);
    const std::string fourTimesAsMany = among(4 * kMany);
    const std::vector<double> seconds =
        LeastThreadSeconds(5, {[&] { read(many, kMany); }, [&] { read(fourTimesAsMany, 4 * kMany); }});
    return {seconds[0], seconds[1]};
}

}  // namespace quoits

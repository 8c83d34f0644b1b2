#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <vector>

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

}  // namespace quoits

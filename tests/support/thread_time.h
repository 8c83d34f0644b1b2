#pragma once

#include <ctime>

namespace quoits {

/// The processor time this thread has taken, in seconds. Unlike the wall clock, it does not grow with the
/// work of other programs on a busy machine.
inline double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace quoits

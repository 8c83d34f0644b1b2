/*
 * Keeps one process-wide flag that Note raises, IsNoted reads, and Take reads and clears.
 */
#include "engine/base/activity.h"

#include <utility>

#include "engine/base/static.h"

namespace quoits::Activity {
namespace {

Static<bool> noted;

}  // namespace

void Note() {
    *noted = true;
}

bool IsNoted() {
    return *noted;
}

bool Take() {
    return std::exchange(*noted, false);
}

}  // namespace quoits::Activity

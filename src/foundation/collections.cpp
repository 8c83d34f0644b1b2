/*
 * Describes ArrayInt for reflection and adds up integers, giving 0 for none.
 */
#include "foundation/collections.h"

#include <numeric>

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(ArrayInt, void, values);

int MyArrayExtensions::Sum(std::span<const int> arr) {
    return std::accumulate(arr.begin(), arr.end(), 0);
}

}  // namespace quoits

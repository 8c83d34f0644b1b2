/*
 * Builds the messages of two error types.
 */
#include "engine/base/error.h"

namespace quoits {

// A colon precedes only a part that is given: "mode" without detail reads "argument out of range:
// mode".
ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string_view argument, std::string_view detail)
    : ArgumentError("argument out of range{}{}{}{}", argument.empty() ? "" : ": ", argument,
                    detail.empty() ? "" : ": ", detail) {}

IndexError::IndexError(std::int64_t index, std::size_t size)
    : Error("index {} is outside a list of {}", index, size) {}

}  // namespace quoits

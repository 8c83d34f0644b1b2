/*
 * Lists the fields of `SubcriptionStatus` for reflection; the enums are described in the header.
 */
#include "data/keys.h"

#include "engine/reflect/describe.h"

namespace quoits {

QUOITS_TYPE(SubcriptionStatus, void, Key, IsTaken, IsReceivable, IsActive);

}  // namespace quoits

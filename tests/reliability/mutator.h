#pragma once

#include <string>

#include "reliability/trial.h"

namespace quoits {

/// A JSON text after a few accidents. Most change a value and leave it JSON, so that they get past the
/// parser; the others hit its bytes. A string that holds JSON may be changed from within.
std::string Mutated(std::string text, Dice& dice);

}  // namespace quoits

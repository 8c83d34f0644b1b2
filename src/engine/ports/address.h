#pragma once

#include <string_view>

namespace quoits {

/// An http or https address, free of control characters: what `Network` fetches.
bool IsWebAddress(std::string_view address);

/// A web address or a store's "market://" address: what `Device` opens.
bool IsLinkAddress(std::string_view address);

}  // namespace quoits

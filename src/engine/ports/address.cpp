/*
 * Accepts an address by its scheme, in either letter case, and by the absence of control
 * characters; the rest of it is not parsed.
 */
#include "engine/ports/address.h"

#include <algorithm>
#include <cctype>

namespace quoits {
namespace {

bool IsAddressAfter(std::string_view prefix, std::string_view address) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    return address.size() > prefix.size() &&
           std::ranges::equal(address.substr(0, prefix.size()), prefix, {}, lower) &&
           std::ranges::none_of(address, isControl);
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return IsAddressAfter("http://", address) || IsAddressAfter("https://", address);
}

bool IsLinkAddress(std::string_view address) {
    return IsWebAddress(address) || IsAddressAfter("market://", address);
}

}  // namespace quoits

#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace server {

/// The number that a run of decimal digits gives, as large as it may be: one too large for 64 bits is as good
/// as the largest, so that a bound compares it rightly. Nothing for anything but digits, a sign included.
inline std::optional<std::uint64_t> digitsValue(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::uint64_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        return std::numeric_limits<std::uint64_t>::max();
    return number;
}

} // namespace server

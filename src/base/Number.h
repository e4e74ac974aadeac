#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// How the loosely typed data files read as numbers. Nothing here depends on the locale.
namespace base {

/// White space around is ignored, the empty text is 0, ".80" and "0x4A4A4A" read; anything else is NaN.
[[nodiscard]] double toNumber(std::string_view text);

/// Cuts toward zero and wraps; NaN and the infinities give 0. Unlike a cast it is safe for any value.
[[nodiscard]] std::int32_t toInt32(double number);
[[nodiscard]] std::int32_t toInt32(std::string_view text);

/// The shortest text that reads back as the same number.
[[nodiscard]] std::string numberToText(double number);

} // namespace base

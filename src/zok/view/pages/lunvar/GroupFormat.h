#pragma once

#include <string>

namespace zok {

/// The number with its digits in groups of three from the right: "65 080", "-1 000".
[[nodiscard]] std::string groupDigits(int number);

} // namespace zok

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zok {

/// The number with its digits in groups of three from the right: "65 080", "-1 000".
[[nodiscard]] std::string groupDigits(int number);

/// The form of a word that goes with a count in Polish: `one` for 1, `few` for 2 to 4 and for 22 to 24, 32 to
/// 34 and so on, `many` for the rest, 12 to 14 among them: 1 osoba, 3 osoby, 13 osób, 23 osoby, 25 osób.
[[nodiscard]] std::string_view pluralForm(std::int64_t count, std::string_view one, std::string_view few,
                                          std::string_view many);
/// "osoba", "osoby" or "osób", as the count asks.
[[nodiscard]] inline std::string_view people(std::int64_t count) {
    return pluralForm(count, "osoba", "osoby", "osób");
}

} // namespace zok

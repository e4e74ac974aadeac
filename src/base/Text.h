#pragma once

#include "base/Number.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Text is UTF-8. A byte that is not counts as one U+FFFD, so nothing here fails.
namespace base {

inline constexpr std::string_view NO_BREAK_SPACE = "\u00A0";

[[nodiscard]] bool isValidUtf8(std::string_view text);
[[nodiscard]] std::u32string toCodePoints(std::string_view text);
[[nodiscard]] std::string toUtf8(char32_t codePoint);

/// Lengths and limits are counted in UTF-16 units.
[[nodiscard]] std::size_t utf16Length(std::string_view text);
/// The longest beginning of at most that many units; it never ends in half a character.
[[nodiscard]] std::string_view utf16Prefix(std::string_view text, std::size_t units);
[[nodiscard]] std::string_view firstCharacter(std::string_view text);

[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);

[[nodiscard]] std::string_view trim(std::string_view text);
[[nodiscard]] bool contains(std::string_view text, std::string_view part);
/// The text before the first separator; all of it when there is none.
[[nodiscard]] std::string_view beforeFirst(std::string_view text, std::string_view separator);
/// The text after the first separator; empty when there is none.
[[nodiscard]] std::string_view afterFirst(std::string_view text, std::string_view separator);
/// The text after the last separator; all of it when there is none.
[[nodiscard]] std::string_view afterLast(std::string_view text, std::string_view separator);

/// Every piece between separators, the empty ones too; always at least one.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Joins texts, characters, flags and numbers into one text.
template <typename... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
    std::string text;
    const auto append = [&text]<typename Piece>(const Piece& piece) {
        if constexpr (std::is_same_v<Piece, bool>)
            text += piece ? "true" : "false";
        else if constexpr (std::is_arithmetic_v<Piece> && !std::is_same_v<Piece, char>)
            text += numberToText(static_cast<double>(piece));
        else
            text += piece;
    };
    (append(pieces), ...);
    return text;
}

} // namespace base

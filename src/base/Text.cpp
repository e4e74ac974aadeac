/*
 * Reads UTF-8 one character at a time and builds validation, conversion, UTF-16 counting and case
 * changes on that, beside plain byte searches that cut, split and join text. The character loops
 * share takeCharacter, which shortens the view it is given, so they end once that view is empty.
 * Functions that return a view point into the caller's text, which must outlive the result.
 */
#include "base/Text.h"

#include <utf8proc.h>

#include <array>

namespace base {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

struct Character {
    char32_t codePoint = REPLACEMENT_CHARACTER;
    std::size_t bytes = 1;
    // Tells a byte that could not be decoded from a U+FFFD that the text really holds.
    bool valid = false;

    // Code points above U+FFFF take a surrogate pair in UTF-16.
    [[nodiscard]] std::size_t utf16Units() const { return codePoint > 0xFFFF ? 2 : 1; }
};

/// Takes one character off the front of a text that is not empty.
Character takeCharacter(std::string_view& text) {
    Character character;
    utf8proc_int32_t codePoint = static_cast<unsigned char>(text.front());
    // ASCII needs no library call. On a bad sequence utf8proc_iterate returns a negative number,
    // so the defaults of Character stand and a single byte is dropped: the cut-off sequence E2 82
    // gives two U+FFFD.
    const auto bytes = codePoint < 0x80
                           ? 1
                           : utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                              static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    if (bytes > 0)
        character = {static_cast<char32_t>(codePoint), static_cast<std::size_t>(bytes), true};
    text.remove_prefix(character.bytes);
    return character;
}

std::string changeCase(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::string changed;
    // A first guess, not a limit: one bad byte grows into the three bytes of U+FFFD.
    changed.reserve(text.size());
    while (!text.empty()) {
        const auto codePoint = change(static_cast<utf8proc_int32_t>(takeCharacter(text).codePoint));
        if (codePoint < 0x80)
            changed += static_cast<char>(codePoint);
        else
            changed += toUtf8(static_cast<char32_t>(codePoint));
    }
    return changed;
}

} // namespace

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!takeCharacter(text).valid)
            return false;
    }
    return true;
}

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCharacter(text).codePoint;
    return codePoints;
}

std::string toUtf8(char32_t codePoint) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    // The count is 0 for a value above U+10FFFF, which then gives an empty string.
    const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    return {bytes.begin(), bytes.begin() + count};
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty())
        units += takeCharacter(text).utf16Units();
    return units;
}

std::string_view utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t bytes = 0;
    for (auto rest = text; !rest.empty();) {
        const Character character = takeCharacter(rest);
        // Stopping here keeps a surrogate pair whole: of "a😀" with 2 units, "a" leaves 1, the
        // emoji needs 2, and the result is "a".
        if (character.utf16Units() > units)
            break;
        units -= character.utf16Units();
        bytes += character.bytes;
    }
    return text.substr(0, bytes);
}

std::string_view firstCharacter(std::string_view text) {
    // A copy to consume, since the cut below is made from the untouched text.
    auto rest = text;
    return text.empty() ? text : text.substr(0, takeCharacter(rest).bytes);
}

std::string toUpper(std::string_view text) {
    return changeCase(text, utf8proc_toupper);
}

std::string toLower(std::string_view text) {
    return changeCase(text, utf8proc_tolower);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    // Some other character exists by now, so the second search cannot fail: for "  ab " it is 3 -
    // 2 + 1 = 2 bytes.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view beforeFirst(std::string_view text, std::string_view separator) {
    return text.substr(0, text.find(separator));
}

std::string_view afterFirst(std::string_view text, std::string_view separator) {
    const auto found = text.find(separator);
    return found == std::string_view::npos ? std::string_view() : text.substr(found + separator.size());
}

std::string_view afterLast(std::string_view text, std::string_view separator) {
    const auto found = text.rfind(separator);
    return found == std::string_view::npos ? text : text.substr(found + separator.size());
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator, which may be empty: "a," gives "a" and "", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` is found everywhere and would never use up the text. Inserted text is not
    // searched again: "aaa" with "aa" replaced by "a" gives "aa".
    while (!from.empty() && contains(text, from)) {
        replaced.append(beforeFirst(text, from)).append(to);
        text = afterFirst(text, from);
    }
    return replaced.append(text);
}

} // namespace base

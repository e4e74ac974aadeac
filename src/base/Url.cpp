#include "base/Url.h"

#include "base/Text.h"

#include <algorithm>

namespace base {
namespace {

constexpr std::size_t LONGEST_NAME = 200;
/// Besides the separators, what some systems refuse in a file name or read as more than a name.
constexpr std::string_view REFUSED = ":?*\"<>|#";

bool isRefused(char32_t character) {
    return character < ' ' || character == 0x7F || character == 0xFFFD ||
           (character < 0x80 && REFUSED.find(static_cast<char>(character)) != std::string_view::npos);
}

/// The longest beginning of at most that many bytes of valid UTF-8 that ends on a whole character.
std::string_view wholePrefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

/// What is left of a name once every refused character and the leading dots are gone, cut before its
/// extension so that it is no longer than a plain name may be.
std::string plainFileName(std::string_view name) {
    std::string plain;
    for (const char32_t character : toCodePoints(name)) {
        if (!isRefused(character) && !(plain.empty() && character == '.'))
            plain += toUtf8(character);
    }
    if (plain.size() <= LONGEST_NAME)
        return plain;
    const std::size_t dot = plain.rfind('.');
    const std::string_view extension = dot == std::string::npos ? "" : std::string_view(plain).substr(dot);
    if (extension.size() >= LONGEST_NAME)
        return std::string(wholePrefix(plain, LONGEST_NAME));
    return concat(wholePrefix(plain, LONGEST_NAME - extension.size()), extension);
}

} // namespace

bool isWebAddress(std::string_view address) {
    const std::string scheme = toLower(beforeFirst(address, "://"));
    const std::string_view host = beforeFirst(afterFirst(address, "://"), "/");
    return (scheme == "http" || scheme == "https") && !host.empty();
}

std::string percentEncode(std::string_view value) {
    constexpr std::string_view KEPT =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        if (KEPT.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', HEX[byte / 16], HEX[byte % 16]};
    }
    return encoded;
}

std::string fileStem(std::string_view path) {
    return std::string(beforeFirst(afterLast(path, "/"), "."));
}

bool isPlainFileName(std::string_view name) {
    const auto isSpecial = [](unsigned char byte) {
        return byte < ' ' || byte == '/' || byte == '\\' ||
               REFUSED.find(static_cast<char>(byte)) != std::string_view::npos;
    };
    return !name.empty() && name.size() <= LONGEST_NAME && name.front() != '.' &&
           std::ranges::none_of(name, isSpecial);
}

std::string percentDecode(std::string_view text) {
    const auto hexValue = [](char digit) -> int {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        const char lower = static_cast<char>(digit | 0x20);
        return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
    };
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const int high = at + 2 < text.size() && text[at] == '%' ? hexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[at + 2]) : -1;
        if (low < 0) {
            decoded += text[at];
            continue;
        }
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
    }
    return decoded;
}

std::optional<std::string> fileNameOf(std::string_view address) {
    address = beforeFirst(beforeFirst(address, "#"), "?");
    if (contains(address, "://"))
        address = afterFirst(afterFirst(address, "://"), "/");
    while (address.ends_with('/'))
        address.remove_suffix(1);
    const std::string decoded = percentDecode(afterLast(address, "/"));
    // A decoded slash separates too: what stands before it is a way out of the folder, not the name.
    std::string name = plainFileName(afterLast(afterLast(decoded, "/"), "\\"));
    if (name.empty())
        return std::nullopt;
    return name;
}

} // namespace base

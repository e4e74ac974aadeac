#include "base/Url.h"

#include "base/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace base {
namespace {

constexpr std::size_t LONGEST_NAME = 200;
/// Besides the separators, what some systems refuse in a file name or read as more than a name.
constexpr std::string_view REFUSED = ":?*\"<>|#";
/// Some systems drop these from the end of a name, so that it would name another file.
constexpr std::string_view DROPPED_AT_END = ". ";

/// Control and format characters show as nothing, or turn the text around them the other way, so that a
/// name holding one is not the name that the user sees: C0 and C1 controls, bidirectional marks,
/// embeddings, overrides and isolates, zero-width characters, the byte-order mark, the soft hyphen.
bool isRefused(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF || character == 0xFFFD ||
           (character < 0x80 && REFUSED.find(static_cast<char>(character)) != std::string_view::npos);
}

/// One form for the letters that Unicode can write in two, so that "ż" names one file however it came.
std::string composed(const std::string& text) {
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> result(
        utf8proc_NFC(reinterpret_cast<const utf8proc_uint8_t*>(text.c_str())), &std::free);
    return result ? std::string(reinterpret_cast<const char*>(result.get())) : text;
}

/// The longest beginning of at most that many bytes of valid UTF-8 that ends on a whole character.
std::string_view wholePrefix(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
        --bytes;
    return text.substr(0, bytes);
}

void dropAtEnd(std::string& name) {
    name.erase(name.find_last_not_of(DROPPED_AT_END) + 1);
}

/// What is left of a name once every refused character, the leading dots and the dots and spaces at its end
/// are gone, cut before its extension so that it is no longer than a plain name may be. None when nothing
/// is left before the extension.
std::optional<std::string> plainFileName(std::string_view name) {
    std::string kept;
    for (const char32_t character : toCodePoints(name)) {
        if (!isRefused(character))
            kept += toUtf8(character);
    }
    std::string plain = composed(kept);
    dropAtEnd(plain);
    const std::size_t firstNotDot = plain.find_first_not_of('.');
    if (firstNotDot == std::string::npos ||
        (firstNotDot > 0 && plain.find('.', firstNotDot) == std::string::npos))
        return std::nullopt;
    plain.erase(0, firstNotDot);
    if (plain.size() <= LONGEST_NAME)
        return plain;

    const std::size_t dot = plain.rfind('.');
    const std::string_view extension = dot == std::string::npos ? "" : std::string_view(plain).substr(dot);
    if (extension.size() >= LONGEST_NAME) {
        std::string cut(wholePrefix(plain, LONGEST_NAME));
        dropAtEnd(cut);
        return cut.empty() ? std::nullopt : std::optional(cut);
    }
    const std::string_view stem = wholePrefix(plain, LONGEST_NAME - extension.size());
    if (stem.empty())
        return std::nullopt;
    return concat(stem, extension);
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
    return plainFileName(afterLast(afterLast(decoded, "/"), "\\"));
}

} // namespace base

#include "base/Url.h"

#include "base/Text.h"

#include <algorithm>

namespace base {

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
    constexpr std::size_t LONGEST_NAME = 200;
    const auto isSpecial = [](unsigned char byte) {
        return byte < ' ' ||
               std::string_view("/\\:?*\"<>|#").find(static_cast<char>(byte)) != std::string_view::npos;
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
    std::string name = percentDecode(afterLast(address, "/"));
    if (!isPlainFileName(name) || !isValidUtf8(name))
        return std::nullopt;
    return name;
}

} // namespace base

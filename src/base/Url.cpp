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

} // namespace base

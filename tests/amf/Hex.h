#pragma once

#include <cstdint>
#include <sstream>
#include <string>

namespace test {

/// Bytes written as words: two hexadecimal digits, or a text without spaces after an apostrophe.
inline std::string hex(const std::string& words) {
    std::string bytes;
    std::istringstream stream(words);
    for (std::string word; stream >> word;)
        bytes += word[0] == '\'' ? word.substr(1) : std::string{static_cast<char>(std::stoi(word, {}, 16))};
    return bytes;
}

/// The AMF3 integer of 29 bits, in as few bytes as it takes.
inline std::string u29(std::uint32_t number) {
    if (number >= 1 << 21)
        return {char(0x80 | number >> 22), char(0x80 | (number >> 15 & 0x7F)),
                char(0x80 | (number >> 8 & 0x7F)), char(number & 0xFF)};
    std::string bytes{char(number & 0x7F)};
    while (number >>= 7)
        bytes.insert(bytes.begin(), char(0x80 | (number & 0x7F)));
    return bytes;
}

} // namespace test

#pragma once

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

} // namespace test

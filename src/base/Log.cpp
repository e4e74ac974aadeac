/*
 * Passes log lines to one process-wide sink after escaping them. With no sink set, the escaping is
 * skipped as well.
 */
#include "base/Log.h"

#include <utf8proc.h>

namespace base {
namespace {

// Being local to the function, the sink is constructed on first use, so logging during static
// initialization works.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

} // namespace

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line) {
    if (const LogSink& sink = currentSink())
        sink(level, escapeControls(line));
}

std::string escapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t codePoint = -1;
        const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                            static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
        // A malformed sequence consumes one byte, so the loop always advances and decoding resumes
        // at the next byte.
        const std::size_t length = bytes > 0 ? static_cast<std::size_t>(bytes) : 1;
        const bool control = bytes <= 0 || codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) ||
                             codePoint == 0x2028 || codePoint == 0x2029;
        if (control) {
            constexpr std::string_view DIGITS = "0123456789ABCDEF";
            // Escapes bytes, not code points: a tab becomes %09 and U+2028 becomes %E2%80%A8. A
            // literal percent sign stays as it is, so the result cannot be reliably unescaped.
            for (const char byte : text.substr(0, length)) {
                const auto value = static_cast<unsigned char>(byte);
                escaped += {'%', DIGITS[value >> 4], DIGITS[value & 0xF]};
            }
        } else {
            escaped += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return escaped;
}

} // namespace base

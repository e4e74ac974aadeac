#pragma once

#include "base/Text.h"

#include <functional>
#include <string_view>

/// The debug log. No line of it may hold contact data or the push token.
namespace base {

enum class LogLevel { Debug, Warning };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Chooses where the lines go; without a sink they are dropped.
void setLogSink(LogSink sink);
/// Every line reaches the sink escaped, so that a text from elsewhere cannot begin a line of its own.
void writeLog(LogLevel level, std::string_view line);

/// Writes each control character (line breaks, tabs, escapes and the like, also the line and paragraph
/// separators) and each byte that is no part of a UTF-8 character as %XX of its bytes; keeps the rest.
[[nodiscard]] std::string escapeControls(std::string_view text);

/// Something that happens in normal use, a lost connection included.
template <typename... Pieces>
void log(const Pieces&... pieces) {
    writeLog(LogLevel::Debug, concat(pieces...));
}

/// Something that should not happen with a sound application folder, such as a missing texture.
template <typename... Pieces>
void warn(const Pieces&... pieces) {
    writeLog(LogLevel::Warning, concat(pieces...));
}

} // namespace base

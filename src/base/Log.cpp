#include "base/Log.h"

namespace base {
namespace {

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
        sink(level, line);
}

} // namespace base

/*
 * Installs itself as the log sink on construction, collects the lines it is sent, and on
 * destruction reports each warning still held as a test failure.
 */
#include "support/CapturedLog.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace test {

CapturedLog::CapturedLog() {
    base::setLogSink([this](base::LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level == base::LogLevel::Warning)
            _warnings.emplace_back(line);
    });
}

CapturedLog::~CapturedLog() {
    // The sink captured `this`, so it has to go before the members do.
    base::setLogSink({});
    for (const std::string& warning : _warnings)
        ADD_FAILURE() << "Unexpected warning: " << warning;
}

bool CapturedLog::contains(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return base::contains(line, part); });
}

std::vector<std::string> CapturedLog::takeWarnings() {
    return std::exchange(_warnings, {});
}

} // namespace test

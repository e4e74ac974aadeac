#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

/// Keeps the log while it lives. A warning that nobody took fails the test.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog();

    [[nodiscard]] bool contains(std::string_view part) const;
    /// The warnings since the last call, which thereby count as expected.
    std::vector<std::string> takeWarnings();

    /// Every line, the warnings included.
    std::vector<std::string> lines;

private:
    std::vector<std::string> _warnings;
};

} // namespace test

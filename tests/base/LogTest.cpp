/*
 * Checks that text put into the log cannot start a new line or send control codes to a terminal:
 * such bytes are written as a percent sign and two hexadecimal digits.
 */
#include "base/Log.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace base {
namespace {

TEST(Log, ALineFromElsewhereCannotBeginAnotherLine) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    log("Call 7 faulted: ", "boom\npage in place: ThankYou");
    warn("no texture \"", "x\r\n\x1b[2K", '"');
    // The sink refers to the local lines, so it has to be taken out before they go.
    setLogSink(nullptr);
    EXPECT_THAT(lines, testing::ElementsAre("Call 7 faulted: boom%0Apage in place: ThankYou",
                                            "no texture \"x%0D%0A%1B[2K\""));
}

TEST(Log, ControlCharactersAndBrokenBytesAreEscapedAndTheRestKept) {
    // Controls are escaped even where they are valid UTF-8, such as C2 85. A percent sign stays as
    // it is, so an escaped text cannot be turned back with certainty.
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"\t\v\f\b", "%09%0B%0C%08"},
        {std::string_view("a\0b", 3), "a%00b"},
        {"\x7F", "%7F"},
        {"\xC2\x85 and \xC2\x9B", "%C2%85 and %C2%9B"},
        {"\xE2\x80\xA8\xE2\x80\xA9", "%E2%80%A8%E2%80%A9"},
        {"\xFF\xC5 \xED\xA0\x80", "%FF%C5 %ED%A0%80"},
        {"Żubr, łoś, 100% \xC2\xA0 \xF0\x9F\x90\x9F", "Żubr, łoś, 100% \xC2\xA0 \xF0\x9F\x90\x9F"},
        {"/pl/tips?a=%0A", "/pl/tips?a=%0A"},
    };
    for (const auto& [text, escaped] : texts)
        EXPECT_EQ(escapeControls(text), escaped) << text;
}

} // namespace
} // namespace base

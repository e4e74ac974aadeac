/*
 * Checks command-line parsing through the options it returns and the exceptions it throws. One
 * test covers a full valid line, one ties the help text to what the parser accepts and says, and
 * one runs through lines that must be refused.
 */
#include "host/Options.h"

#include <gmock/gmock.h>

#include <regex>

namespace host {
namespace {

// Mixes the two spellings, a value as its own word and one after an equals sign. The server loses
// its trailing slash but keeps its port and path.
TEST(Options, ReadsEveryOption) {
    const auto options =
        Options::parse({"--server", "https://a.example:8443/zok/", "--data-dir=dane żubra", "--size",
                        "480x800", "--device", "ios", "--push-token", "t", "--verbose"});
    EXPECT_EQ(options.server, "https://a.example:8443/zok");
    EXPECT_EQ(options.dataDir, "dane żubra");
    EXPECT_EQ(options.size, QSize(480, 800));
    EXPECT_EQ(options.device, DeviceKind::Ios);
    EXPECT_EQ(options.pushToken, "t");
    EXPECT_TRUE(options.verbose);
}

TEST(Options, TheSizeIsReadInTheFormThatTheHelpAndTheRefusalShow) {
    // Kept in a named string because the matches point into it and are read later.
    const std::string usage = Options::usage();
    std::smatch shown;
    // Captures the form shown after --size and the default up to its comma. A dot does not match a
    // line break, so both must stand on one line of the help.
    ASSERT_TRUE(std::regex_search(usage, shown, std::regex(R"(--size (\S+) .*\(default: ([^,]+),)")));
    EXPECT_EQ(Options::parse({"--size", shown[2]}).size, QSize(640, 1136));
    EXPECT_EQ(Options::parse({"--size=640:1136"}).size, QSize(640, 1136)) << "the form once shown";
    EXPECT_THAT(
        [] {
            return Options::parse({"--size", "1x1"});
        },
        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("--size needs " + shown[1].str())));
}

TEST(Options, RefusesABadOptionInOneLineThatNamesIt) {
    // The option at fault comes first in each row, since the name expected in the message is taken
    // from there.
    const std::vector<std::vector<std::string>> lines{
        {"--colour"},
        {"stray"},
        {"--server"},
        {"--server", "ftp://a.example"},
        {"--server", "http://a.example/?q"},
        {"--server", "http://a.example:port"},
        {"--size", "640"},
        {"--size", "0x1136"},
        {"--size", "640x99999999999"},
        {"--size", "640x1136x2"},
        {"--size", "640:1136:2"},
        {"--size", "x1136"},
        {"--device", "toaster"},
        {"--data-dir", ""},
    };
    for (const auto& line : lines) {
        using namespace testing;
        // Drops the leading dashes: "--colour" gives "colour", while "stray" stays whole. A first
        // word of dashes alone would make substr throw.
        const std::string name = line.front().substr(line.front().find_first_not_of('-'));
        EXPECT_THAT([&line] { return Options::parse(line); },
                    ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(name), Not(HasSubstr("\n")))))
            << line.back();
    }
}

} // namespace
} // namespace host

#include "host/Options.h"

#include <gmock/gmock.h>

namespace host {
namespace {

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

TEST(Options, RefusesABadOptionInOneLineThatNamesIt) {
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
        {"--device", "toaster"},
        {"--data-dir", ""},
    };
    for (const auto& line : lines) {
        using namespace testing;
        const std::string name = line.front().substr(line.front().find_first_not_of('-'));
        EXPECT_THAT([&line] { return Options::parse(line); },
                    ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr(name), Not(HasSubstr("\n")))))
            << line.back();
    }
}

} // namespace
} // namespace host

#pragma once

#include <QSize>

#include <optional>
#include <string>
#include <vector>

namespace host {

enum class DeviceKind { Android, Ios };

/// What the command line asks of this run.
struct Options {
    /// Without a closing slash.
    std::string server;
    std::optional<std::string> dataDir;
    /// In device pixels.
    std::optional<QSize> size;
    DeviceKind device = DeviceKind::Android;
    std::optional<std::string> pushToken;
    bool verbose = false;
    bool help = false;

    /// Takes the arguments after the program's name. Throws std::invalid_argument with one line for the user.
    [[nodiscard]] static Options parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string usage();
};

} // namespace host

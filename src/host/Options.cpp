/*
 * Turns the command line into Options, or throws std::invalid_argument with a message that points
 * to --help. Qt's parser splits the line first, and then small readers check and convert the
 * values. The values are read even when help is asked for, so a bad size beside --help still
 * throws.
 */
#include "host/Options.h"

#include "base/Text.h"
#include "base/Url.h"

#include <QCommandLineParser>
#include <QUrl>

#include <stdexcept>

namespace host {
namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

template <typename... Pieces>
[[noreturn]] void refuse(const Pieces&... pieces) {
    throw std::invalid_argument(base::concat(pieces..., " (see --help)"));
}

std::string readServer(std::string address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!base::isWebAddress(address) || !url.isValid() || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        refuse("--server needs an http or https address, not '", address, "'");
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

/// "640x1136"; "640:1136" reads too, the form in which the size was once shown.
QSize readSize(const std::string& text) {
    const std::size_t separator = text.find_first_of("x:");
    const auto side = [&text](std::string_view digits) {
        // toInt gives 0 for empty text, for anything that is not a number and for one too large
        // for an int. 0 lies below the smallest side, so the one range check refuses them all.
        const int pixels = QByteArrayView(digits).toInt();
        if (pixels < SMALLEST_SIDE || pixels > LARGEST_SIDE)
            refuse("--size needs WxH, each from ", SMALLEST_SIDE, " to ", LARGEST_SIDE, ", not '", text, "'");
        return pixels;
    };
    const std::string_view width = std::string_view(text).substr(0, separator);
    // Without a separator the width is the whole text and the height is empty, so "640" is refused
    // for its height. A second separator stays in the height, so "640x1136x2" is refused too.
    const std::string_view height =
        separator == std::string::npos ? "" : std::string_view(text).substr(separator + 1);
    return {side(width), side(height)};
}

DeviceKind readDevice(const std::string& name) {
    if (name != "android" && name != "ios")
        refuse("--device needs android or ios, not '", name, "'");
    return name == "ios" ? DeviceKind::Ios : DeviceKind::Android;
}

// Keeps apart an option that is absent, which gives nullopt and leaves the default to the caller,
// and one given an empty value, as in "--size=", which is refused. Of a repeated option the last
// value counts.
std::optional<std::string> valueOf(const QCommandLineParser& parser, const char* option) {
    if (!parser.isSet(option))
        return std::nullopt;
    if (parser.value(option).isEmpty())
        refuse("--", option, " needs a value");
    return parser.value(option).toStdString();
}

} // namespace

Options Options::parse(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    for (const char* name : {"server", "data-dir", "size", "device", "push-token"})
        parser.addOption({name, {}, "value"});
    // Help is a plain option here, so the parser only records it and the caller decides when to
    // show the text.
    parser.addOptions({QCommandLineOption("verbose"), QCommandLineOption(QStringList{"h", "help"})});

    // The parser takes the first entry for the program's name and skips it, but `arguments` comes
    // without one.
    QStringList line{"zok"};
    for (const auto& argument : arguments)
        line += QString::fromStdString(argument);
    // Unlike process(), parse() does not exit on an error, which lets it reach the caller as an
    // exception.
    if (!parser.parse(line))
        refuse(parser.errorText().toStdString());
    if (!parser.positionalArguments().empty())
        refuse("Unexpected argument '", parser.positionalArguments().front().toStdString(), "'.");

    const auto size = valueOf(parser, "size");
    // The built-in server passes through the same check and also loses its closing slashes.
    return {
        .server = readServer(valueOf(parser, "server").value_or(ZOK_SERVER)),
        .dataDir = valueOf(parser, "data-dir"),
        .size = size ? std::optional(readSize(*size)) : std::nullopt,
        .device = readDevice(valueOf(parser, "device").value_or("android")),
        .pushToken = valueOf(parser, "push-token"),
        .verbose = parser.isSet("verbose"),
        .help = parser.isSet("help"),
    };
}

std::string Options::usage() {
    return R"(Usage: zok [options]

  --server URL          the content server, http or https (default: )" ZOK_SERVER R"()
  --data-dir DIR        keep the documents, the local store and the gallery beneath DIR
                        (default: your standard folders)
  --size WxH            the window in pixels (default: 640x1136, fitted to the screen)
  --device android|ios  the kind of phone to behave as (default: android)
  --push-token TEXT     the token that push registration hands out (default: none)
  --verbose             write the debug log to stderr
  -h, --help            show this text

The mouse is a finger and its wheel scrolls. Esc is the back key and Menu the menu key.
F5 shakes the phone and F6 opens a notification.
)";
}

} // namespace host

#include "host/Logging.h"

#include "base/Log.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

/// One write for the whole line, since Qt also logs from its own threads.
void printLine(std::string_view prefix, std::string_view text) {
    const std::string line = base::concat(prefix, text, '\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

/// What Qt calls a warning is about the machine (no sound card, no session bus), not about the app.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        // Qt blames its plugins, and advises reinstalling, when it is the display that does not answer.
        const bool noDisplay = message.contains("platform plugin");
        printLine("zok: ", noDisplay ? "the display cannot be opened (--verbose tells why)"
                                     : message.simplified().toStdString());
        std::_Exit(EXIT_FAILURE);
    }
    base::log("qt: ", message.toStdString());
}

} // namespace

void logToStandardError(bool verbose) {
    base::setLogSink([verbose](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Warning)
            printLine("warning: ", line);
        else if (verbose)
            printLine("", line);
    });
    qInstallMessageHandler(onQtMessage);
}

} // namespace host

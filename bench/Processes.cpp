#include "amf/Encoder.h"
#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "server/ContentServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;

/// The start-up pauses four times by design: for 0.1, 0.3, 0.1 and 0.15 s.
constexpr double PAUSES_SECONDS = 0.65;
constexpr double START_FACTOR = 1.25;
constexpr double MEMORY_FACTOR = 1.8;
constexpr double RESTING_PERCENT = 0.5;

constexpr double TOUR_FACTOR = 2.4;
constexpr double MORE_TOURS_FACTOR = 1.05;

constexpr auto TIME_TO_SETTLE = 3s;
/// A tour of every page writes nothing until it is over.
constexpr int LONGEST_SILENCE_MS = 300'000;
constexpr auto TIME_AT_REST = 10s;

/// A program from the benchmark's own folder, running for as long as this lives.
class Process {
public:
    /// Returns when the program has written `readyText` to its standard error.
    Process(const QString& program, const QStringList& arguments, const std::string& readyText) {
        _process.setReadChannel(QProcess::StandardError);
        _startMs = millisecondsOf([&] {
            _process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
            awaitText(readyText);
        });
    }
    ~Process() {
        _process.kill();
        _process.waitForFinished();
    }

    /// Returns when the program has written `text` to its standard error since the last wait.
    void awaitText(const std::string& text) {
        for (; !base::contains(_log, text); _log += _process.readAll().toStdString()) {
            require(_process.waitForReadyRead(LONGEST_SILENCE_MS),
                    base::concat(_log, "no \"", text, "\" came"));
        }
        _log = std::string(base::afterFirst(_log, text));
    }

    void writeLine() {
        _process.write("\n");
        _process.waitForBytesWritten();
    }

    [[nodiscard]] double startSeconds() const { return _startMs / 1000; }

    [[nodiscard]] double residentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(_process.processId()) + "/status");
        double kilobytes = 0;
        for (std::string word; status >> word && word != "VmRSS:";) {
        }
        require(static_cast<bool>(status >> kilobytes), "the program has ended");
        return kilobytes / 1024;
    }

    /// Of one core, by all its threads together.
    [[nodiscard]] double cpuPercentOver(std::chrono::duration<double> time) const {
        const double before = cpuSeconds();
        std::this_thread::sleep_for(time);
        return 100 * (cpuSeconds() - before) / time.count();
    }

private:
    [[nodiscard]] double cpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        require(clock_getcpuclockid(static_cast<pid_t>(_process.processId()), &clock) == 0 &&
                    clock_gettime(clock, &time) == 0,
                "the program has ended");
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    QProcess _process;
    std::string _log;
    double _startMs = 0;
};

/// What the runs of one program came to.
struct Samples {
    std::vector<double> startSeconds;
    std::vector<double> megabytes;

    void take(const Process& process) {
        std::this_thread::sleep_for(TIME_TO_SETTLE);
        startSeconds.push_back(process.startSeconds());
        megabytes.push_back(process.residentMegabytes());
    }
};

struct Start {
    std::string name;
    std::string firstPage;
    bool welcomed = false;

    Samples samples;
    double restingPercent = 0;
};

/// A data folder of a user who has been welcomed, so that the app opens on the home page.
void markWelcomed(const QTemporaryDir& data) {
    const std::filesystem::path store = data.filePath("store").toStdString();
    std::filesystem::create_directory(store);
    std::ofstream(store / "prefs_live") << amf::encodeValue(amf::Object{{"welcome", true}});
}

void runApp(Start& start, const std::string& server, bool watchRest) {
    const QTemporaryDir data;
    if (start.welcomed)
        markWelcomed(data);
    const Process app(
        "zok", {"--verbose", "--size", "640x1136", "--server", server.c_str(), "--data-dir", data.path()},
        "track me /" + start.firstPage);
    start.samples.take(app);
    if (watchRest)
        start.restingPercent = app.cpuPercentOver(TIME_AT_REST);
}

/// The memory of the home page after one tour of every page and after three.
std::pair<double, double> tourMegabytes(const std::string& server) {
    const QTemporaryDir data;
    markWelcomed(data);
    Process app("zok-tour", {"--size", "640x1136", "--server", server.c_str(), "--data-dir", data.path()},
                "toured 1");
    std::this_thread::sleep_for(TIME_TO_SETTLE);
    const double afterOne = app.residentMegabytes();
    app.writeLine();
    app.awaitText("toured 2");
    app.writeLine();
    app.awaitText("toured 3");
    std::this_thread::sleep_for(TIME_TO_SETTLE);
    return {afterOne, app.residentMegabytes()};
}

} // namespace

void measureProcesses(Report& report) {
    const server::ContentServer server(ZOK_SERVER_FOLDER, 0);
    Samples empty;
    Start starts[] = {{"the welcome page", "Welcome_0"}, {"the home page", "MainPage", true}};
    // In turns, so that whatever else the machine does weighs on all alike.
    for (int run = 1; run <= RUNS; ++run) {
        empty.take(Process("zok-empty-window", {}, "frame drawn"));
        for (Start& start : starts)
            runApp(start, server.address(), run == RUNS);
    }

    const double emptySeconds = median(empty.startSeconds);
    report.add("Start-up of an empty Qt Quick window", emptySeconds, SECONDS);
    for (const Start& start : starts) {
        report.add("  of the app, to " + start.name + " (1.25 x, with 0.65 s)",
                   median(start.samples.startSeconds), SECONDS,
                   START_FACTOR * (emptySeconds + PAUSES_SECONDS));
    }
    const double emptyMegabytes = median(empty.megabytes);
    report.add("Resident memory of the empty window", emptyMegabytes, MEGABYTES);
    for (const Start& start : starts) {
        report.add("  of the app, on " + start.name + " (1.8 x)", median(start.samples.megabytes), MEGABYTES,
                   MEMORY_FACTOR * emptyMegabytes);
    }
    const auto [oneTour, threeTours] = tourMegabytes(server.address());
    report.add("  of the app, home again after a tour of every page (2.4 x)", oneTour, MEGABYTES,
               TOUR_FACTOR * emptyMegabytes);
    report.add("    after three tours (1.05 x one)", threeTours, MEGABYTES, MORE_TOURS_FACTOR * oneTour);
    for (const Start& start : starts)
        report.add("CPU at rest on " + start.name, start.restingPercent, PERCENT, RESTING_PERCENT);
}

} // namespace bench

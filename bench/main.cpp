// Measures the app against its bounds. scripts/benchmark is the way to start it.

#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

namespace {

// The groups run in this order, whatever the order of the arguments.
constexpr std::pair<std::string_view, void (*)(bench::Report&)> GROUPS[] = {
    {"processes", bench::measureProcesses},
    {"frames", bench::measureFrames},
    {"search", bench::measureSearch},
    {"memory", bench::measureMemory},
};

std::string processorName() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("model name"))
            return std::string(base::trim(base::afterFirst(line, ":")));
    }
    // Some processors have no model name in that file, so their architecture stands in.
    return QSysInfo::currentCpuArchitecture().toStdString();
}

std::string describeMachine() {
    // Stays 0 if the load cannot be read.
    double load = 0;
    getloadavg(&load, 1);
    // Rounded to one decimal: 1.26 becomes 12.6, then 13, then 1.3.
    return base::concat(processorName(), ", ", std::thread::hardware_concurrency(), " cores, load ",
                        std::round(load * 10) / 10, "; ", QSysInfo::prettyProductName().toStdString(),
                        "; Qt ", qVersion(), "; a 640x1136 window");
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication qt(argc, argv);
    std::set<std::string_view> wanted(argv + 1, argv + argc);
    const bool all = wanted.empty();
    // Taken before the measurements, so that the load is that of the machine and not of the
    // benchmark's own work.
    const std::string machine = describeMachine();
    bench::Report report;
    try {
        for (const auto& [name, measure] : GROUPS) {
            // The erasing comes first so that it happens for each known name. What is left in the
            // set afterwards is no group, and the check below then ends the program without a
            // table, even if known groups have already run.
            if (wanted.erase(name) > 0 || all)
                measure(report);
        }
        bench::require(wanted.empty(), "the groups are: processes, frames, search, memory");
    } catch (const std::exception& error) {
        std::cerr << "zok-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    report.print();
    std::cout << '\n' << machine << ".\nTimes are medians of " << bench::RUNS << " runs.\n";
    // A missed bound fails the program as an error does, but only after the table is printed, so a
    // script can rely on the exit status.
    return report.keepsEveryBound() ? EXIT_SUCCESS : EXIT_FAILURE;
}

#include "bench/Heap.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/SteppedApp.h"
#include "quillaby/framework/model/ViewStateHistory.h"
#include "tools/EveryPage.h"

#include <filesystem>

namespace bench {
namespace {

/// Leaves room for the caches to take the letters and pictures of items that are picked at random.
constexpr double FLAT = 1.05;

/// The fake platform keeps each file that it has read, which must not pass for the app's growth.
void readEveryFile() {
    for (const char* folder : {ZOK_APP_FOLDER, ZOK_SERVER_FOLDER}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
            require(file.is_directory() || test::fileOnDisk(file.path()), "a file cannot be read");
    }
}

/// Nor must its records of what the app did.
void forgetRecords(SteppedApp& app) {
    app.platform.log.lines.clear();
    app.platform.analytics.screens.clear();
    app.platform.network.requests.clear();
    app.server.calls.clear();
}

} // namespace

void measureMemory(Report& report) {
    readEveryFile();
    const double withoutApp = heapMegabytes();
    SteppedApp app;
    app.startOn(FirstPage::Home);

    const std::vector<std::string> addresses = tools::everyPage();
    std::size_t switches = 0;
    const auto heapAfter = [&](std::size_t count) {
        for (; switches < count; ++switches) {
            app.visit(switches + 1 == count ? zok::HOME_PAGE : addresses[switches % addresses.size()]);
            forgetRecords(app);
        }
        return heapMegabytes() - withoutApp;
    };
    const double early = heapAfter(100);
    report.add("Heap, pictures apart, after 100 switches through every page", early, MEGABYTES);
    report.add("  after 2,000", heapAfter(2000), MEGABYTES);

    for (const std::string_view layer : {zok::MAIN_LAYER, zok::OVER_LAYER})
        zok::Model::history().setHistory({}, layer);
    report.add("  after 2,000, without the history (1.05 x)", heapMegabytes() - withoutApp, MEGABYTES,
               FLAT * early);
}

} // namespace bench

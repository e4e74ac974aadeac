#include "zok/view/pages/over/search/Search.h"

#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/SteppedApp.h"
#include "zok/model/VersionData.h"

#include <algorithm>

namespace bench {
namespace {

constexpr double BUDGET_MS = 5;
constexpr int GROWTH = 100;
/// Time in proportion to the content, with room for the larger content not fitting the processor's cache.
constexpr double SLOWDOWN = 1.5 * GROWTH;

/// The slowest of a query with many hits, one with few and one with none.
double searchMs(const zok::SearchSources& sources) {
    double slowest = 0;
    for (const auto& [query, isFound] : {std::pair{"owoce", true}, {"ŚLEDŹ", true}, {"qqq", false}}) {
        const auto search = [&, query = query, isFound = isFound] {
            require(zok::findHits(sources, query).empty() != isFound, "the search gave a wrong answer");
        };
        slowest = std::max(slowest, medianOfRuns([&] { return millisecondsOf(search); }));
    }
    return slowest;
}

base::Xml repeated(const base::Xml& document, int times) {
    std::string once;
    for (const base::Xml& child : document.children())
        once += child.markup();
    return base::Xml::parse("<data>" + base::join(std::vector(times, once), "") + "</data>");
}

} // namespace

void measureSearch(Report& report) {
    SteppedApp app;
    app.startOn(FirstPage::Home);
    zok::SearchSources sources{zok::AppModel::versionData()->sXML, zok::AppModel::moduleDatas(),
                               zok::Model::structureXml()};
    const double shippedMs = searchMs(sources);
    report.add("Search of the shipped content", shippedMs, MILLISECONDS, BUDGET_MS);

    sources.sections = repeated(sources.sections, GROWTH);
    for (auto& [type, module] : sources.modules)
        module = repeated(module, GROWTH);
    report.add("  of 100 times as much (150 x)", searchMs(sources), MILLISECONDS, SLOWDOWN * shippedMs);
}

} // namespace bench

/*
 * Steps the app by hand on the fake platform and reports what its frames cost in time, allocations
 * and draw calls. A timed figure comes from several runs, each with a SteppedApp of its own, so
 * that a page or a row that counts as new really is new to that app. The runs are then merged
 * frame by frame, and the worst or the mean of the merged frames goes into the report. Counts come
 * from a single run.
 */
#include "base/Text.h"
#include "bench/Measurements.h"
#include "bench/Report.h"
#include "bench/SteppedApp.h"
#include "controls/List.h"
#include "display/Image.h"
#include "tools/EveryPage.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace bench {
namespace {

constexpr double FRAME_BUDGET_MS = 0.5;
/// Work that is done once may take longer, but must not cost the user a refresh of the screen.
constexpr double REFRESH_MS = test::FakeWindow::FRAME_MS;
constexpr int MOST_DRAW_CALLS = 16;

/// All the fruits and vegetables.
constexpr std::string_view LONGEST_LIST = "FruitsListPage";
// The distance of one drag. Its sign gives the direction: a negative one moves the finger up and
// the list towards its end.
constexpr double DRAG_DISTANCE = 500;
constexpr int DRAGS = 5;

// The largest value of one field, as a double for the report. There must be at least one frame,
// which startOn and visit ensure by always giving their first.
template <typename Field>
double most(const Frames& frames, Field Frame::*field) {
    return static_cast<double>(std::ranges::max(frames, {}, field).*field);
}

double meanMs(const Frames& frames) {
    const auto addTime = [](double sum, const Frame& frame) { return sum + frame.ms; };
    return std::accumulate(frames.begin(), frames.end(), 0.0, addTime) / static_cast<double>(frames.size());
}

/// The virtual clock makes every run draw the same frames, so each can be given its own median time.
template <typename Run>
Frames typicalFrames(Run run) {
    // Run n fills entry n, and the median for a frame walks through the entries at the same index.
    // Times of 0.2, 0.9, 0.3, 0.2 and 0.4 ms for one frame give 0.3, so a single disturbed run
    // does not count. A run with fewer frames than the first makes `at` throw. Allocations and
    // `drawn` stay those of the first run.
    std::vector<Frames> runs(RUNS);
    std::ranges::generate(runs, run);
    Frames typical = runs.front();
    for (std::size_t index = 0; index < typical.size(); ++index)
        typical[index].ms = medianOfRuns([&, next = runs.begin()]() mutable { return next++->at(index).ms; });
    return typical;
}

void append(Frames& frames, const Frames& more) {
    frames.insert(frames.end(), more.begin(), more.end());
}

Frames scroll(SteppedApp& app, double distance) {
    // Throws if the page has no list.
    const auto list = app.user.findAll<controls::List>().at(0);
    const double start = list->verticalScrollPosition();
    Frames frames;
    for (int drag = 0; drag < DRAGS; ++drag)
        append(frames, app.drag(distance));
    // Five drags of 500 could move the list by 2,500, and it must move by more than 2,000. That
    // leaves room for less than one drag to be lost, and the absolute value serves both
    // directions.
    require(std::abs(list->verticalScrollPosition() - start) > (DRAGS - 1) * DRAG_DISTANCE,
            "the list did not follow the finger");
    return frames;
}

std::string fruitsModule(int rows) {
    std::string items;
    for (int row = 0; row < rows; ++row) {
        items += base::concat("<item><name>Owoc ", row, "</name><url>owoc-", row,
                              "</url><content><title>Owoc</title></content></item>");
    }
    return base::concat("<data>", items, "</data>");
}

/// Down the list, past rows that were never drawn before. Without a number of rows it is the shipped one.
Frames firstScroll(std::optional<int> rows = std::nullopt) {
    SteppedApp app;
    // Replaced before the app starts, so that it cannot load the shipped list first.
    if (rows)
        app.server.setModule("fruits", fruitsModule(*rows));
    app.startOn(FirstPage::Home);
    app.visit(LONGEST_LIST);
    // Every row must have its renderer, or the comparison of short and long lists would mean
    // nothing.
    require(!rows || std::ssize(app.user.findAll<controls::ItemRenderer>()) == rows, "rows are missing");
    return scroll(app, -DRAG_DISTANCE);
}

void measureFirstSlide(Report& report) {
    for (const FirstPage page : {FirstPage::Welcome, FirstPage::Home}) {
        const Frames frames = typicalFrames([page] { return SteppedApp().startOn(page); });
        report.add(base::concat("First slide, ", page == FirstPage::Home ? "home" : "welcome",
                                " page, with search preloading: worst frame"),
                   most(frames, &Frame::ms), MILLISECONDS, REFRESH_MS);
    }
}

void measureSlide(Report& report) {
    // Only the frames of the visit are returned, so the start-up before it is not in the figures.
    const Frames frames = typicalFrames([] {
        SteppedApp app;
        app.startOn(FirstPage::Home);
        return app.visit("Guides");
    });
    report.add("Slide from the home page to the guides: mean frame", meanMs(frames), MILLISECONDS,
               FRAME_BUDGET_MS);
    report.add("  worst frame, which builds the page", most(frames, &Frame::ms), MILLISECONDS, REFRESH_MS);
}

void measureScroll(Report& report) {
    const Frames shipped = typicalFrames([] { return firstScroll(); });
    report.add("Scroll of the longest list: mean frame", meanMs(shipped), MILLISECONDS, FRAME_BUDGET_MS);
    report.add("  worst frame", most(shipped, &Frame::ms), MILLISECONDS, FRAME_BUDGET_MS);

    // One app serves both counts, and their order matters: the drag down shows rows for the first
    // time, and the drag back up passes the same rows again. With a bound of 0, a single
    // allocation in any steady frame misses it.
    SteppedApp app;
    app.startOn(FirstPage::Home);
    app.visit(LONGEST_LIST);
    report.add("  most allocations in a frame that first shows a row",
               most(scroll(app, -DRAG_DISTANCE), &Frame::allocations), COUNT);
    report.add("  most allocations in a frame of a steady drag",
               most(scroll(app, DRAG_DISTANCE), &Frame::allocations), COUNT, 0);
}

void measureLongerLists(Report& report) {
    const double shortMs = meanMs(typicalFrames([] { return firstScroll(50); }));
    const double longMs = meanMs(typicalFrames([] { return firstScroll(2000); }));
    report.add("The same scroll with 50 rows: mean frame", shortMs, MILLISECONDS);
    // The bound comes from the short list: if 50 rows take 0.1 ms a frame, 2,000 rows may take
    // 0.2, though they are 40 times as many.
    report.add("  with 2,000 rows (2 x)", longMs, MILLISECONDS, 2 * shortMs);
}

/// Of the frame on screen, apart from one for each downloaded picture.
std::ptrdiff_t drawCalls(const SteppedApp& app) {
    const auto& batches = app.platform.window.presented->batches;
    // A set of bitmaps, so a picture shown twice is subtracted once: 20 batches with 6 different
    // downloaded pictures give 14.
    std::set<std::shared_ptr<const platform::Bitmap>> downloaded;
    for (const auto& image : app.user.findAll<display::Image>()) {
        if (image->texture().name.starts_with("/files/") && test::Driver::isOnScreen(*image))
            downloaded.insert(image->texture().bitmap);
    }
    return std::ssize(batches) - std::ssize(downloaded);
}

void measureDrawCalls(Report& report) {
    SteppedApp app;
    app.startOn(FirstPage::Home);
    // Pairs compare by count first and by address on a tie. The address ends up in the name of the
    // figure, to show where to look.
    std::pair<std::ptrdiff_t, std::string> busiest;
    for (const std::string& address : tools::everyPage()) {
        app.visit(address);
        busiest = std::max(busiest, {drawCalls(app), address});
        app.drag(-DRAG_DISTANCE);
        busiest = std::max(busiest, {drawCalls(app), address});
    }
    report.add(base::concat("Most draw calls, downloaded pictures apart (", busiest.second, ')'),
               static_cast<double>(busiest.first), COUNT, MOST_DRAW_CALLS);
}

} // namespace

void measureFrames(Report& report) {
    measureFirstSlide(report);
    measureSlide(report);
    measureScroll(report);
    measureLongerLists(report);
    measureDrawCalls(report);
}

} // namespace bench

/*
 * Drives the app one frame at a time: every input goes through step, which advances the virtual
 * clock by one refresh, emits the frame signal and measures both together. startOn must come
 * before visit and drag, as it launches the app.
 */
#include "bench/SteppedApp.h"

#include "amf/Encoder.h"
#include "bench/Heap.h"
#include "bench/Report.h"

namespace bench {
namespace {

using platform::TouchPhase;

/// Long enough for any page to load its data, slide in and show all that it has.
constexpr int FRAMES_TO_SETTLE = 150;

} // namespace

SteppedApp::SteppedApp() {
    // So the fake window schedules no frame of its own, which would count as our time and allocations.
    platform.window.frameRequested = true;
    keepLargeBlocksFresh();
}

Frames SteppedApp::startOn(FirstPage firstPage) {
    const amf::Object record{{"welcome", firstPage == FirstPage::Home}};
    // Stored before the launch, so that the app finds it when it starts.
    platform.localStore.records["prefs_live"] = amf::encodeValue(record);
    launch();
    Frame opening;
    // Keeps only the latest step, which at the end of the loop is the one that opened the first
    // page.
    for (int count = 0; page().empty() || page() == "/Preloader"; ++count) {
        require(count < FRAMES_TO_SETTLE, "the app opened no first page");
        opening = step();
    }
    return drawnAfter(opening);
}

Frames SteppedApp::visit(std::string_view address) {
    return drawnAfter(step([address] { zok::openPage(address); }));
}

Frames SteppedApp::drag(double distance) {
    constexpr int MOVES = 50;
    constexpr int MOVES_TO_TAKE_HOLD = 5;
    constexpr int FRAMES_AT_REST = 10;
    base::Point finger = user.center();
    const auto touch = [&](TouchPhase phase) {
        return step([&] { platform.window.touched.emit({0, phase, finger}); });
    };

    Frames steady;
    touch(TouchPhase::Began);
    for (int move = 0; move < MOVES; ++move) {
        finger.y += distance / MOVES;
        // The first five moves are left out, while the list may not yet follow the finger. A drag
        // of 500 moves it by 10 a frame and gives 45 steady frames.
        if (const Frame frame = touch(TouchPhase::Moved); move >= MOVES_TO_TAKE_HOLD)
            steady.push_back(frame);
    }
    for (int count = 0; count < FRAMES_AT_REST; ++count)
        step();
    touch(TouchPhase::Ended);
    return steady;
}

Frame SteppedApp::step(const std::function<void()>& input) {
    test::FakeWindow& window = platform.window;
    const int presentCount = window.presentCount;
    // Read outside the timed work, so that the reading is not part of the time.
    const std::size_t allocations = allocationCount();
    const double ms = millisecondsOf([&] {
        input();
        platform.advance(test::FakeWindow::FRAME_MS);
        window.frame.emit();
    });
    return {ms, allocationCount() - allocations, window.presentCount != presentCount};
}

Frames SteppedApp::drawnAfter(const Frame& first) {
    // The first frame is kept even if it drew nothing, because it holds the cost of the input.
    // Later ones count only if they were presented.
    Frames frames{first};
    for (int count = 0; count < FRAMES_TO_SETTLE; ++count) {
        if (const Frame frame = step(); frame.drawn)
            frames.push_back(frame);
    }
    return frames;
}

} // namespace bench

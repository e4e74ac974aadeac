#pragma once

#include "support/app/AppRun.h"

#include <optional>
#include <vector>

namespace bench {

/// Our own work from one refresh of the screen to the next: timers, loads, input, clocks, layout, drawing.
struct Frame {
    double ms = 0;
    std::size_t allocations = 0;
    bool drawn = false;
};
using Frames = std::vector<Frame>;

enum class FirstPage { Welcome, Home };

/// The whole app on the fake platform, given its frames by hand so that each can be measured.
class SteppedApp : public test::AppRun {
public:
    SteppedApp();

    /// Starts the app. Gives the frames that it draws from the opening of its first page on.
    Frames startOn(FirstPage firstPage);
    /// Opens an address. Gives the frames that it draws; the first includes the opening itself.
    Frames visit(std::string_view address);
    /// Drags a finger up or down from the middle of the screen and lifts it at rest. Gives the frames
    /// in which it moved steadily.
    Frames drag(double distance);

private:
    Frame step(const std::function<void()>& input = [] {});
    Frames drawnAfter(const Frame& first);
};

} // namespace bench

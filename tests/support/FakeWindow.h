#pragma once

#include "platform/Window.h"
#include "support/FakeClock.h"

#include <utility>

namespace test {

/// A window that draws nothing. A test sends it input by emitting its signals.
class FakeWindow final : public platform::Window {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    FakeWindow(FakeClock& clock, base::Size size) : _clock(clock), _size(size) {}

    base::Size size() const override { return _size; }
    void requestFrame() override {
        if (!std::exchange(frameRequested, true))
            _clock.after(frameMs, {_scope, [this] { sendFrame(); }});
    }
    void present(const platform::DrawList* list) override {
        presented = list;
        ++presentCount;
    }
    void setHandCursor(bool hand) override { handCursor = hand; }

    void resize(base::Size size) {
        _size = size;
        resized.emit();
    }

    /// Longer frames are those of a slow phone, and take a test less time.
    double frameMs = FRAME_MS;
    bool frameRequested = false;
    int presentCount = 0;
    const platform::DrawList* presented = nullptr;
    bool handCursor = false;

private:
    void sendFrame() {
        frameRequested = false;
        frame.emit();
    }

    FakeClock& _clock;
    base::Size _size;
    base::Scope _scope;
};

} // namespace test

#pragma once

#include "base/Geometry.h"
#include "base/Signal.h"

namespace platform {

struct DrawList;

enum class TouchPhase {
    /// A mouse moves with no button down.
    Hover,
    /// A hovering mouse has gone elsewhere.
    Left,
    Began,
    Moved,
    Ended,
    /// The system took the touch away: it is over, but it is no tap.
    Cancelled,
};

struct TouchInput {
    /// Not negative, and the same from a touch's beginning to its end. The mouse is 0.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    base::Point position;
};

struct KeyPress {
    static constexpr int BACK = 0x01000016;
    static constexpr int MENU = 0x01000012;

    /// BACK, MENU, or the ASCII code of a capital letter or digit.
    int code = 0;
    /// Set by a listener to keep the system from acting on the key.
    bool defaultPrevented = false;
};

/// The one window, measured in device pixels.
class Window {
public:
    virtual ~Window() = default;

    [[nodiscard]] virtual base::Size size() const = 0;
    /// Asks for one `frame`, as a later event at the pace of the screen. Asking twice is asking once.
    virtual void requestFrame() = 0;
    /// Shows the list, over black. It stays valid and unchanged until the next call; null shows nothing.
    virtual void present(const DrawList* list) = 0;
    virtual void setHandCursor(bool hand) = 0;

    base::Signal<> frame;
    base::Signal<> resized;
    base::Signal<const TouchInput&> touched;
    /// Where the mouse is, and how many pixels further down the content should scroll.
    base::Signal<base::Point, double> wheelTurned;
    base::Signal<KeyPress&> keyPressed;
    /// The app came back from, or went to, the background. Losing the focus is neither.
    base::Signal<> activated;
    base::Signal<> deactivated;
};

} // namespace platform

#pragma once

namespace controls {

/// The physics of scrolling along one axis, between 0 and a maximum. Times are in milliseconds.
class ScrollMotion {
public:
    [[nodiscard]] double position() const { return _position; }
    [[nodiscard]] double maximum() const { return _maximum; }
    void setMaximum(double maximum) { _maximum = maximum; }
    [[nodiscard]] bool isOutOfBounds() const { return _position != clamped(_position); }
    /// Where a glide will end; otherwise the position.
    [[nodiscard]] double destination() const { return _mode == Mode::Gliding ? _glide.to : _position; }

    [[nodiscard]] bool isMoving() const { return _mode != Mode::Resting; }
    /// Moving so fast that a touch means to stop it, not to press what happens to pass by.
    [[nodiscard]] bool isRushing() const;

    void stop() { _mode = Mode::Resting; }
    /// Starts a drag from the present position.
    void grab();
    /// Follows a finger that has pulled it so far since `grab`; past an edge, by half of that.
    void pull(double distance);
    /// Lets it run out from that velocity; past an edge it springs back.
    void coast(double velocity);
    /// Goes to a position within the bounds, at once when there is no time.
    void glideTo(double position, double ms);
    void advance(double ms);

private:
    enum class Mode { Resting, Coasting, Gliding };
    struct Glide {
        double from = 0;
        double to = 0;
        double ms = 0;
        double elapsedMs = 0;
    };

    [[nodiscard]] double clamped(double position) const;
    void runOut(double ms);
    void springBack(double ms);
    void glide(double ms);

    Mode _mode = Mode::Resting;
    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    /// Where the drag started, as if the edges gave no resistance.
    double _grabbed = 0;
    Glide _glide;
};

} // namespace controls

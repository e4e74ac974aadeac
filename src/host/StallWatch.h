#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace host {

/// The creep rule: a stream that has begun creeps when, in some span, it gains less than a least amount.
class CreepWindow {
public:
    using Clock = std::chrono::steady_clock;

    CreepWindow(std::chrono::milliseconds span, double leastGain) : _span(span), _leastGain(leastGain) {}

    /// Notes how far the stream has come, which only grows; gives how long it may go on from now without
    /// gaining more before it creeps.
    [[nodiscard]] std::chrono::milliseconds note(double reach);

private:
    std::chrono::milliseconds _span;
    double _leastGain;
    /// How far it had come at each note, from the earliest that is less than `_leastGain` short of now.
    std::deque<std::pair<Clock::time_point, double>> _reached;
};

/// Tells when a stream that should keep coming has stopped: nothing new for a silence, or, once it has
/// begun, too little gain for the creep rule. It tells once, and again only after it is started again.
class StallWatch final : public QObject {
public:
    struct Limits {
        int silenceMs;
        int creepMs;
        double leastGain;
    };

    StallWatch(Limits limits, std::function<void(const std::string& why)> stalled);

    /// Begins to watch a new stream, which has not begun yet.
    void start();
    void stop();
    /// News of the stream, and how far it has come; the first news is its beginning.
    void note(double reach);

private:
    void tell(const std::string& why);

    Limits _limits;
    std::function<void(const std::string&)> _stalled;
    QTimer _silence;
    QTimer _creep;
    bool _watching = false;
    std::optional<CreepWindow> _window;
};

} // namespace host

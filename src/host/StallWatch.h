#pragma once

#include "host/CreepWindow.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <string>

namespace host {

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

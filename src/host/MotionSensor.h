#pragma once

#include "platform/Clock.h"
#include "platform/Device.h"

#include <memory>

class QAccelerometer;

namespace host {

/// The machine's accelerometer, where it has one, and a shake on request for where it has none.
class MotionSensor final : public platform::Accelerometer {
public:
    explicit MotionSensor(platform::Clock& clock);
    ~MotionSensor() override;

    [[nodiscard]] bool isSupported() const override { return true; }
    void listen(base::Callback<const platform::Acceleration&> listener) override;

    /// One jolt, and then the calm second by which a listener knows that the shake is over.
    void simulateShake();

private:
    void onReading();

    platform::Clock& _clock;
    base::Signal<const platform::Acceleration&> _measured;
    std::unique_ptr<QAccelerometer> _sensor;
    double _nextReadingMs = 0;
    base::Scope _shake;
};

} // namespace host

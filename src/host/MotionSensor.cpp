/*
 * Emits acceleration in units of g on one signal, from the machine's sensor or from a simulated
 * shake. Listening opens the sensor on first need and starts it; its readings then pass a pacing
 * check, and the sensor stops itself once nobody listens. The simulated shake uses the same signal
 * and needs no sensor.
 */
#include "host/MotionSensor.h"

#include <QAccelerometer>

#include <algorithm>

namespace host {
namespace {

constexpr int READINGS_PER_SECOND = 10;
constexpr double READING_MS = 1000.0 / READINGS_PER_SECOND;
constexpr double ONE_G = 9.80665;

constexpr platform::Acceleration JOLT{.x = 2, .y = 1};
constexpr platform::Acceleration UPRIGHT{.y = 1};

/// Null without a real one. Qt also offers a dummy, which invents readings.
std::unique_ptr<QAccelerometer> openSensor() {
    for (const QByteArray& backend : QSensor::sensorsForType(QAccelerometer::sensorType)) {
        auto sensor = std::make_unique<QAccelerometer>();
        sensor->setIdentifier(backend);
        if (!backend.startsWith("dummy") && sensor->connectToBackend())
            return sensor;
    }
    return nullptr;
}

} // namespace

MotionSensor::MotionSensor(platform::Clock& clock) : _clock(clock) {}

MotionSensor::~MotionSensor() = default;

void MotionSensor::listen(base::Callback<const platform::Acceleration&> listener) {
    _measured.connect(std::move(listener));
    if (!_sensor && (_sensor = openSensor())) {
        _sensor->setDataRate(READINGS_PER_SECOND);
        QObject::connect(_sensor.get(), &QSensor::readingChanged, [this] { onReading(); });
    }
    // Also restarts a sensor that onReading stopped for want of listeners.
    if (_sensor)
        _sensor->start();
}

void MotionSensor::simulateShake() {
    _shake.cancel();
    _measured.emit(JOLT);
    for (int reading = 1; reading <= READINGS_PER_SECOND; ++reading)
        _clock.after(reading * READING_MS, {_shake, [this] { _measured.emit(UPRIGHT); }});
}

void MotionSensor::onReading() {
    if (!_measured.hasListeners())
        return _sensor->stop();
    // Listeners count readings, and to a sensor the data rate is only a hint.
    const double now = _clock.elapsedMs();
    if (now < _nextReadingMs)
        return;
    // Counting from the due time, not from now, keeps the average pace: a reading due at 500 ms
    // that comes at 530 makes the next one due at 600. After a long gap the second term wins, so
    // the missed readings are not made up in a burst.
    _nextReadingMs = std::max(_nextReadingMs + READING_MS, now + READING_MS / 2);

    const QAccelerometerReading& reading = *_sensor->reading();
    _measured.emit({reading.x() / ONE_G, reading.y() / ONE_G, reading.z() / ONE_G});
}

} // namespace host

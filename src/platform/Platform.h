/*
 * Gives the rest of the program one way to reach the outside world. The app's start-up code
 * gathers its implementations in a Ports, builds one Platform from it, and from then on the free
 * functions below fetch each port through that single instance. A Platform therefore has to exist
 * before the first of these calls, and as long as they are made.
 */
#pragma once

#include "base/Singleton.h"

namespace platform {

// Declarations are enough here because only references are passed around. Code that calls a port
// includes the header that defines it.
class Accelerometer;
class Analytics;
class Audio;
class Clock;
class Device;
class Files;
class LocalStore;
class NativeViews;
class Network;
class Pictures;
class Push;
class Random;
class Social;
class Window;

// References own nothing, so the implementations must outlive the Platform. None can be left out:
// the struct cannot be built without binding each one.
struct Ports {
    Clock& clock;
    Random& random;
    Files& files;
    LocalStore& localStore;
    Network& network;
    Pictures& pictures;
    Window& window;
    Device& device;
    Accelerometer& accelerometer;
    NativeViews& nativeViews;
    Audio& audio;
    Push& push;
    Analytics& analytics;
    Social& social;
};

/// Makes one set of ports the world outside the app, for as long as this object lives.
class Platform final : public base::Singleton<Platform> {
public:
    explicit Platform(const Ports& ports) : ports(ports) {}

    const Ports ports;
};

// clang-format off
inline Clock& clock() { return Platform::getInstance().ports.clock; }
inline Random& random() { return Platform::getInstance().ports.random; }
inline Files& files() { return Platform::getInstance().ports.files; }
inline LocalStore& localStore() { return Platform::getInstance().ports.localStore; }
inline Network& network() { return Platform::getInstance().ports.network; }
inline Pictures& pictures() { return Platform::getInstance().ports.pictures; }
inline Window& window() { return Platform::getInstance().ports.window; }
inline Device& device() { return Platform::getInstance().ports.device; }
inline Accelerometer& accelerometer() { return Platform::getInstance().ports.accelerometer; }
inline NativeViews& nativeViews() { return Platform::getInstance().ports.nativeViews; }
inline Audio& audio() { return Platform::getInstance().ports.audio; }
inline Push& push() { return Platform::getInstance().ports.push; }
inline Analytics& analytics() { return Platform::getInstance().ports.analytics; }
inline Social& social() { return Platform::getInstance().ports.social; }
// clang-format on

} // namespace platform

#pragma once

#include "base/Signal.h"

#include <memory>
#include <string>

namespace platform {

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;

    bool operator==(const SoundTransform&) const = default;
};

/// One playing of a sound. It plays on when the handle is dropped; only `stop` ends it early.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void setTransform(SoundTransform transform) = 0;
    virtual void stop() = 0;

    /// The sound is over by itself, also because it could not be loaded. Not sent after `stop`.
    base::Signal<> finished;
};

/// Plays sounds streamed from an address.
class Audio {
public:
    virtual ~Audio() = default;

    /// Null when no channel is free.
    [[nodiscard]] virtual std::shared_ptr<SoundChannel> play(const std::string& url, int repetitions) = 0;
};

} // namespace platform

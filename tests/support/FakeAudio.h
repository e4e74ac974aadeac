#pragma once

#include "platform/Audio.h"

#include <utility>
#include <vector>

namespace test {

/// A sound that plays until it is stopped or a test lets it finish.
struct FakeSound final : platform::SoundChannel {
    void setTransform(platform::SoundTransform next) override { transform = next; }
    void stop() override { playing = false; }

    void finish() {
        if (std::exchange(playing, false))
            finished.emit();
    }

    std::string url;
    int repetitions = 0;
    platform::SoundTransform transform;
    bool playing = true;
};

/// Records every sound that was started.
struct FakeAudio final : platform::Audio {
    std::shared_ptr<platform::SoundChannel> play(const std::string& url, int repetitions) override {
        if (!hasFreeChannel)
            return nullptr;
        const auto sound = sounds.emplace_back(std::make_shared<FakeSound>());
        sound->url = url;
        sound->repetitions = repetitions;
        return sound;
    }

    bool hasFreeChannel = true;
    std::vector<std::shared_ptr<FakeSound>> sounds;
};

} // namespace test

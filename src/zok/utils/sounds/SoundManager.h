#pragma once

#include "base/EventDispatcher.h"
#include "platform/Audio.h"

#include <limits>

namespace zok {

/// Keeps sounds under ids, and plays, stops and fades them. Volumes go from 0 to 1.
class SoundManager final : public base::EventDispatcher {
public:
    /// A sound has ended by itself; the data is its id, a std::string.
    static constexpr std::string_view SOUND_FINISHED = "soundFinished";

    [[nodiscard]] static SoundManager& getInstance();

    /// The sound is streamed from the address, which may be relative to the server.
    void addSound(const std::string& id, std::string address) { _sounds[id] = std::move(address); }
    /// Does not stop it.
    void removeSound(const std::string& id);
    /// Forgets every sound.
    void destroy();
    [[nodiscard]] bool soundIsAdded(const std::string& id) const { return _sounds.contains(id); }
    /// Started and not stopped since: it stays true after the sound has ended by itself.
    [[nodiscard]] bool soundIsPlaying(const std::string& id) const { return _currPlayingSounds.contains(id); }

    /// Plays at the global volume, whatever `volume` says, and in full while there is none.
    /// With `checkInterval`, a repeat within 400 ms is ignored.
    void playSound(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0,
                   bool checkInterval = false);
    void stopSound(const std::string& id);

    void setVolume(const std::string& id, double volume);
    /// Not a number until it is set.
    [[nodiscard]] double currVolume() const { return _currVolume; }
    void setGlobalVolume(double volume);
    void muteAll(bool mute = true);
    /// A sound that has faded to silence is stopped.
    void tweenVolume(const std::string& id, double volume = 0, double tweenDuration = 2);
    void crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration = 2,
                   double fadeInVolume = 1, int fadeInRepetitions = 1);

    // Each of these throws std::logic_error for a sound that is not playing.
    [[nodiscard]] platform::SoundChannel& getSoundChannel(const std::string& id) const;
    [[nodiscard]] platform::SoundTransform getSoundTransform(const std::string& id) const;
    [[nodiscard]] double getSoundVolume(const std::string& id) const;

private:
    /// It owns its channel's listener and its fades, so these end when it is stopped or replaced.
    struct Playing : base::Owner {
        void apply(platform::SoundTransform next);

        std::shared_ptr<platform::SoundChannel> channel;
        platform::SoundTransform transform;
        /// What is heard unless the sounds are muted.
        double volume = 1;
    };

    [[nodiscard]] bool isRepeat(const std::string& id);
    [[nodiscard]] const Playing& require(const std::string& id, std::string_view what,
                                         std::string_view assigned) const;

    std::map<std::string, std::string> _sounds;
    std::map<std::string, Playing> _currPlayingSounds;
    /// When each sound was last played with `checkInterval`, in milliseconds since the app started.
    std::map<std::string, double> _soundsIntervals;
    double _currVolume = std::numeric_limits<double>::quiet_NaN();
    bool _muted = false;
};

} // namespace zok

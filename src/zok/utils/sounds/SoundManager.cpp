/*
 * Maps ids to addresses and holds one Playing record for each started id, with its channel,
 * transform and volume. An id must be added before it can be played; playing it again replaces the
 * record, and with it the listener and fades it owned. The mute flag is kept apart from the stored
 * volumes, so that unmuting can bring them back. Fades run on the stage's juggler and change the
 * stored volume as they go.
 */
#include "zok/utils/sounds/SoundManager.h"

#include "base/Text.h"
#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/model/AppModel.h"

#include <cmath>

namespace zok {
namespace {

constexpr double REPEAT_GUARD_MS = 400;

} // namespace

void SoundManager::Playing::apply(platform::SoundTransform next) {
    transform = next;
    channel->setTransform(next);
}

SoundManager& SoundManager::getInstance() {
    static SoundManager shared;
    return shared;
}

void SoundManager::removeSound(const std::string& id) {
    _currPlayingSounds.erase(id);
    _sounds.erase(id);
}

void SoundManager::destroy() {
    _currPlayingSounds.clear();
    _sounds.clear();
}

void SoundManager::playSound(const std::string& id, double /*volume*/, int repetitions, double panning,
                             bool checkInterval) {
    if ((checkInterval && isRepeat(id)) || !soundIsAdded(id))
        return;
    auto channel = platform::audio().play(AppModel::serverAddress(_sounds.at(id)), repetitions);
    // When no channel is given, a record that the id already has is left as it was.
    if (!channel)
        return;
    _currPlayingSounds.erase(id);
    Playing& playing = _currPlayingSounds[id];
    playing.channel = std::move(channel);
    // A global volume that is not a number means that none was set, so 1 is stored. While muted,
    // the volume is stored all the same but 0 is applied.
    playing.volume = std::isnan(_currVolume) ? 1 : _currVolume;
    playing.apply({.volume = _muted ? 0 : playing.volume, .pan = panning});
    playing.channel->finished.connect({playing, [this, id] { dispatchEvent(SOUND_FINISHED, id); }});
}

// After a play at 1000 ms, a call at 1399 is a repeat and one at 1400 is not. A refused call does
// not move the stored time, so calls at 1000, 1300 and 1600 play the first and the last.
bool SoundManager::isRepeat(const std::string& id) {
    const double now = std::floor(platform::clock().elapsedMs());
    const auto last = _soundsIntervals.find(id);
    if (last != _soundsIntervals.end() && now - last->second < REPEAT_GUARD_MS)
        return true;
    _soundsIntervals[id] = now;
    return false;
}

void SoundManager::stopSound(const std::string& id) {
    // The record leaves the map before the channel stops, and the extracted node keeps it alive
    // until the call returns.
    if (const auto stopped = _currPlayingSounds.extract(id))
        stopped.mapped().channel->stop();
}

void SoundManager::setVolume(const std::string& id, double volume) {
    if (!soundIsPlaying(id))
        return;
    Playing& playing = _currPlayingSounds.at(id);
    playing.volume = volume;
    playing.apply({.volume = volume});
}

void SoundManager::setGlobalVolume(double volume) {
    _currVolume = volume;
    for (const auto& [id, playing] : _currPlayingSounds)
        setVolume(id, volume);
}

void SoundManager::muteAll(bool mute) {
    _muted = mute;
    for (auto& [id, playing] : _currPlayingSounds)
        playing.apply({.volume = mute ? 0 : playing.volume});
}

void SoundManager::tweenVolume(const std::string& id, double volume, double tweenDuration) {
    if (!soundIsPlaying(id))
        return;
    // The callbacks below keep this reference. A std::map does not move its elements, and the
    // callbacks belong to the record, so they end with it.
    Playing& playing = _currPlayingSounds.at(id);
    const auto step = [this, &playing, from = playing.volume, volume](double share) {
        // From 0.8 to 0.2, a share of 0.5 stores 0.5. While muted only the stored volume moves, so
        // unmuting joins the fade where it stands.
        playing.volume = std::lerp(from, volume, share);
        if (!_muted)
            playing.apply({.volume = playing.volume});
    };
    const auto finish = [this, &playing, id] {
        // While muted, a transform of 0 does not show that the fade reached silence, so the sound
        // is kept.
        if (!_muted && playing.transform.volume == 0)
            stopSound(id);
    };
    display::stage().juggler().animate(tweenDuration, display::Easing::Linear, {playing, step},
                                       {playing, finish});
}

void SoundManager::crossFade(const std::string& fadeOutId, const std::string& fadeInId, double tweenDuration,
                             double fadeInVolume, int fadeInRepetitions) {
    if (!soundIsPlaying(fadeInId))
        playSound(fadeInId, 0, fadeInRepetitions);
    tweenVolume(fadeOutId, 0, tweenDuration);
    tweenVolume(fadeInId, fadeInVolume, tweenDuration);
    // Needed while muted, when the fade does not stop the sound itself. If it is already stopped,
    // stopSound finds no record and does nothing.
    display::stage().juggler().delayCall(tweenDuration, {this, [this, fadeOutId] { stopSound(fadeOutId); }});
}

platform::SoundChannel& SoundManager::getSoundChannel(const std::string& id) const {
    return *require(id, "soundChannel", "channel").channel;
}

platform::SoundTransform SoundManager::getSoundTransform(const std::string& id) const {
    return require(id, "soundTransform", "transform").transform;
}

double SoundManager::getSoundVolume(const std::string& id) const {
    return require(id, "volume", "volume").volume;
}

// The reference is good only until the id is stopped, removed or played again.
const SoundManager::Playing& SoundManager::require(const std::string& id, std::string_view what,
                                                   std::string_view assigned) const {
    if (!soundIsPlaying(id)) {
        throw std::logic_error(base::concat("You are trying to get a non-existent ", what,
                                            ". Play it first in order to assign a ", assigned, '.'));
    }
    return _currPlayingSounds.at(id);
}

} // namespace zok

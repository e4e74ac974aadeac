/*
 * Plays sounds from web addresses through a QML player, with a stall watch running beside it. The
 * end of a player leads to the next repetition or to finish(), and a failure or a stall leads
 * straight to finish(), which marks the sound as over, drops the player and then emits finished. A
 * stop() from outside sets the same mark without that signal.
 */
#include "host/StreamedAudio.h"

#include "base/Log.h"
#include "base/Url.h"

#include <QTimer>
#include <QUrl>

namespace host {
namespace {

constexpr std::size_t CHANNELS = 8;

} // namespace

StreamedSound::StreamedSound(QmlFactory& qml, StallWatch::Limits limits, std::string url, int repetitions)
    : _qml(qml),
      _url(std::move(url)),
      _playsLeft(repetitions),
      _watch(limits, [this](const std::string& why) { onFailed(QString::fromStdString(why)); }) {
    startPlayer();
}

void StreamedSound::setTransform(platform::SoundTransform transform) {
    _volume = transform.volume;
    if (_player)
        _player->setProperty("volume", _volume);
}

void StreamedSound::stop() {
    _over = true;
    stopPlayer();
}

/// Each repetition gets a new player: not every server lets a stream be wound back.
void StreamedSound::onPlayedThrough() {
    stopPlayer();
    // With three repetitions the count falls to 2 and 1, each starting a new player, and then to
    // 0, which ends the sound. A count of 0 or less still plays once.
    if (!_over && --_playsLeft > 0)
        startPlayer();
    else
        finish("ended");
}

void StreamedSound::onFailed(const QString& problem) {
    finish("failed: " + problem);
}

void StreamedSound::onProgressed(double playedMs) {
    _watch.note(playedMs);
}

void StreamedSound::startPlayer() {
    if (base::isWebAddress(_url))
        _player = _qml.create("Sound", {{"volume", _volume}});
    if (!_player) {
        // Deferred because the constructor also comes through here, before anyone could have
        // connected to finished.
        QTimer::singleShot(0, this, [this] { onFailed("nothing can play this address"); });
        return;
    }
    // These two are queued because their slots destroy the player, which must not happen while it
    // is still emitting.
    connect(_player.get(), SIGNAL(playedThrough()), SLOT(onPlayedThrough()), Qt::QueuedConnection);
    connect(_player.get(), SIGNAL(failed(QString)), SLOT(onFailed(QString)), Qt::QueuedConnection);
    connect(_player.get(), SIGNAL(progressed(double)), SLOT(onProgressed(double)));
    // The watch starts before the source is set, so the wait for the first sound counts as silence
    // too.
    _watch.start();
    _player->setProperty("source", QUrl(QString::fromStdString(_url)));
    QMetaObject::invokeMethod(_player.get(), "play");
}

/// The player is deleted, and with it its stream.
void StreamedSound::stopPlayer() {
    _watch.stop();
    if (const auto player = std::move(_player)) {
        player->disconnect(this);
        QMetaObject::invokeMethod(player.get(), "stop");
    }
}

void StreamedSound::finish(const QString& outcome) {
    if (_over)
        return;
    base::log("sound ", outcome.toStdString());
    stop();
    finished.emit();
}

std::shared_ptr<platform::SoundChannel> StreamedAudio::play(const std::string& url, int repetitions) {
    // Sounds that are over stay in the list until the next play(), so they must leave before the
    // channels are counted.
    std::erase_if(_sounds, [](const auto& sound) { return sound->isOver(); });
    if (_sounds.size() >= CHANNELS)
        return nullptr;
    return _sounds.emplace_back(std::make_shared<StreamedSound>(_qml, _limits, url, repetitions));
}

} // namespace host

#include "host/StreamedAudio.h"

#include "base/Log.h"
#include "base/Url.h"

#include <QTimer>
#include <QUrl>

namespace host {
namespace {

constexpr std::size_t CHANNELS = 8;

} // namespace

StreamedSound::StreamedSound(QmlFactory& qml, const std::string& url, int repetitions) {
    if (base::isWebAddress(url))
        _player = qml.create("Sound", {{"playsLeft", repetitions}});
    if (!_player) {
        QTimer::singleShot(0, this, [this] { onEnded("nothing can play this address"); });
        return;
    }
    connect(_player.get(), SIGNAL(ended(QString)), SLOT(onEnded(QString)), Qt::QueuedConnection);
    _player->setProperty("source", QUrl(QString::fromStdString(url)));
    QMetaObject::invokeMethod(_player.get(), "play");
}

void StreamedSound::setTransform(platform::SoundTransform transform) {
    if (_player)
        _player->setProperty("volume", transform.volume);
}

void StreamedSound::stop() {
    _over = true;
    if (const auto player = std::move(_player))
        QMetaObject::invokeMethod(player.get(), "stop");
}

void StreamedSound::onEnded(const QString& problem) {
    if (_over)
        return;
    base::log(problem.isEmpty() ? "sound ended" : "sound failed: ", problem.toStdString());
    stop();
    finished.emit();
}

std::shared_ptr<platform::SoundChannel> StreamedAudio::play(const std::string& url, int repetitions) {
    std::erase_if(_sounds, [](const auto& sound) { return sound->isOver(); });
    if (_sounds.size() >= CHANNELS)
        return nullptr;
    return _sounds.emplace_back(std::make_shared<StreamedSound>(_qml, url, repetitions));
}

} // namespace host

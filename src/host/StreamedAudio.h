#pragma once

#include "host/QmlFactory.h"
#include "host/StallWatch.h"
#include "platform/Audio.h"
#include "platform/Network.h"

#include <vector>

namespace host {

/// A sound on a slow line is held to the network's rules for pictures and sounds as far as the player, which
/// shows only its buffer and its position, lets them be seen: nothing new for the silence ends it, and so
/// does playing too little once it has begun. The thinnest MP3, at 8 kbit/s, holds a millisecond of sound in
/// each byte: a stream that brings fewer than CREEP_BYTES in CREEP_MS plays fewer than CREEP_BYTES ms.
constexpr StallWatch::Limits SOUND_LIMITS{.silenceMs = platform::Network::TIMEOUT_MS,
                                          .creepMs = platform::Network::CREEP_MS,
                                          .leastGain = double(platform::Network::CREEP_BYTES)};

/// One playing through Qt Multimedia, whose player has a volume but no panning.
class StreamedSound final : public QObject, public platform::SoundChannel {
    Q_OBJECT

public:
    StreamedSound(QmlFactory& qml, StallWatch::Limits limits, std::string url, int repetitions);

    void setTransform(platform::SoundTransform transform) override;
    void stop() override;

    [[nodiscard]] bool isOver() const { return _over; }

private Q_SLOTS:
    void onPlayedThrough();
    void onFailed(const QString& problem);
    void onProgressed(double playedMs);

private:
    void startPlayer();
    void stopPlayer();
    void finish(const QString& outcome);

    QmlFactory& _qml;
    std::string _url;
    int _playsLeft;
    double _volume = 1;
    QmlObject _player;
    StallWatch _watch;
    bool _over = false;
};

/// Starts sounds and keeps each alive until it is over.
class StreamedAudio final : public platform::Audio {
public:
    explicit StreamedAudio(QmlFactory& qml, StallWatch::Limits limits = SOUND_LIMITS)
        : _qml(qml), _limits(limits) {}

    [[nodiscard]] std::shared_ptr<platform::SoundChannel> play(const std::string& url,
                                                               int repetitions) override;

private:
    QmlFactory& _qml;
    StallWatch::Limits _limits;
    std::vector<std::shared_ptr<StreamedSound>> _sounds;
};

} // namespace host

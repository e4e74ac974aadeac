#pragma once

#include "host/QmlFactory.h"
#include "platform/Audio.h"

#include <vector>

namespace host {

/// One playing through Qt Multimedia, whose player has a volume but no panning.
class StreamedSound final : public QObject, public platform::SoundChannel {
    Q_OBJECT

public:
    StreamedSound(QmlFactory& qml, std::string url, int repetitions);

    void setTransform(platform::SoundTransform transform) override;
    void stop() override;

    [[nodiscard]] bool isOver() const { return _over; }

private Q_SLOTS:
    void onPlayedThrough();
    void onFailed(const QString& problem);

private:
    void startPlayer();
    void stopPlayer();
    void finish(const QString& outcome);

    QmlFactory& _qml;
    std::string _url;
    int _playsLeft;
    double _volume = 1;
    QmlObject _player;
    bool _over = false;
};

/// Starts sounds and keeps each alive until it is over.
class StreamedAudio final : public platform::Audio {
public:
    explicit StreamedAudio(QmlFactory& qml) : _qml(qml) {}

    [[nodiscard]] std::shared_ptr<platform::SoundChannel> play(const std::string& url,
                                                               int repetitions) override;

private:
    QmlFactory& _qml;
    std::vector<std::shared_ptr<StreamedSound>> _sounds;
};

} // namespace host

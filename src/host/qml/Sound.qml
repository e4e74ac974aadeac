import QtQuick
import QtMultimedia

MediaPlayer {
    property alias volume: output.volume

    signal playedThrough()
    signal failed(string problem)

    audioOutput: AudioOutput {
        id: output
    }

    onErrorOccurred: (error, message) => failed(message)
    onMediaStatusChanged: {
        if (mediaStatus === MediaPlayer.EndOfMedia)
            playedThrough()
    }
}

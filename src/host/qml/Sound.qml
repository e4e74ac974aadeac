import QtQuick
import QtMultimedia

MediaPlayer {
    id: player
    property alias volume: output.volume

    signal playedThrough()
    signal failed(string problem)
    /// More of the stream has been buffered or played.
    signal progressed(real played)

    audioOutput: AudioOutput {
        id: output
    }

    onErrorOccurred: (error, message) => failed(message)
    onMediaStatusChanged: {
        if (mediaStatus === MediaPlayer.EndOfMedia)
            playedThrough()
    }
    onBufferProgressChanged: progressed(player.position)
    onPositionChanged: progressed(player.position)
}

import QtQuick
import QtMultimedia

MediaPlayer {
    property alias volume: output.volume
    property int playsLeft: 1

    signal ended(string problem)

    audioOutput: AudioOutput {
        id: output
    }

    onErrorOccurred: (error, message) => ended(message)
    onMediaStatusChanged: {
        if (mediaStatus !== MediaPlayer.EndOfMedia)
            return
        if (--playsLeft > 0)
            Qt.callLater(play)
        else
            ended("")
    }
}

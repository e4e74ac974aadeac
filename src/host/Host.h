#pragma once

#include "host/DesktopDevice.h"
#include "host/DiskFiles.h"
#include "host/DiskStore.h"
#include "host/HttpNetwork.h"
#include "host/MotionSensor.h"
#include "host/Options.h"
#include "host/PictureFiles.h"
#include "host/QmlFactory.h"
#include "host/QuickViews.h"
#include "host/QuickWindow.h"
#include "host/StandIns.h"
#include "host/StreamedAudio.h"
#include "host/SystemClock.h"
#include "platform/Platform.h"

#include <QGuiApplication>

#include <memory>

namespace host {

/// Qt and one adapter for every port. While it lives it is the platform, and its window is shown.
class Host final : private base::Owner {
public:
    /// Throws std::runtime_error, with one line for the user, when the app cannot run here.
    explicit Host(const Options& options);

    /// Handles events until the window is closed or the app exits; gives the exit code.
    int run();

    [[nodiscard]] QQuickWindow& window() { return _window.quickWindow(); }

private:
    struct Folders {
        QString application;
        QString documents;
        QString localStore;
        QString gallery;
    };
    static Folders findFolders(const Options& options);

    std::unique_ptr<QGuiApplication> _qt;
    Folders _folders;
    SystemClock _clock;
    SystemRandom _random;
    DiskFiles _files{_folders.application, _folders.documents};
    DiskStore _localStore{_folders.localStore};
    HttpNetwork _network;
    PictureFiles _pictures{_folders.gallery};
    QuickWindow _window;
    DesktopDevice _device;
    MotionSensor _accelerometer{_clock};
    QmlFactory _qml;
    QuickViews _nativeViews{_window, _qml, _files};
    StreamedAudio _audio{_qml};
    StandInPush _push;
    StandInAnalytics _analytics;
    StandInSocial _social{_device};
    platform::Platform _platform{{_clock, _random, _files, _localStore, _network, _pictures, _window, _device,
                                  _accelerometer, _nativeViews, _audio, _push, _analytics, _social}};
};

} // namespace host

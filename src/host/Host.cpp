#include "host/Host.h"

#include "host/Logging.h"

#include <QDir>
#include <QStandardPaths>

#include <array>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace host {
namespace {

void prepareLinuxDesktop() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    // The web engine refuses to start its sandbox as root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}

/// Left alone, the C library raises this limit whenever a large block is freed, and from then on keeps
/// the megabytes that decoding a picture needed for a moment.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

std::unique_ptr<QGuiApplication> startQt(const Options& options) {
    logToStandardError(options.verbose);
    prepareLinuxDesktop();
    returnLargeBlocksToTheSystem();
    // Textures are uploaded straight from the app's bitmaps, so drawing must stay on the app's thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The window paces the frames itself; Qt's own wait before drawing would only add lag.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // This is all that the web engine needs in advance, so it can be loaded on first need.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // Qt keeps these for the whole run. It is not shown the real arguments, which are all ours.
    static std::string name = "zok";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;
    return std::make_unique<QGuiApplication>(count, arguments.data());
}

} // namespace

Host::Host(const Options& options)
    : _qt(startQt(options)),
      _folders(findFolders(options)),
      _window(options.size),
      _device(options.device, _window),
      _push(_clock, options.pushToken) {
    _window.shakeKeyPressed.connect({this, [this] { _accelerometer.simulateShake(); }});
    _window.notificationKeyPressed.connect({this, [this] { _push.openNotification(); }});
}

int Host::run() {
    return _qt->exec();
}

Host::Folders Host::findFolders(const Options& options) {
    const QString application = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zok/app");
    if (!QDir(application).exists())
        throw std::runtime_error("the application folder is missing: " + application.toStdString());

    if (!options.dataDir) {
        const auto standard = &QStandardPaths::writableLocation;
        return {application, standard(QStandardPaths::DocumentsLocation),
                standard(QStandardPaths::AppDataLocation) + "/store",
                standard(QStandardPaths::PicturesLocation) + "/ZOK"};
    }
    const QString data = QDir(QString::fromStdString(*options.dataDir)).absolutePath();
    if (!QDir().mkpath(data))
        throw std::runtime_error("the data folder cannot be made: " + *options.dataDir);
    return {application, data + "/documents", data + "/store", data + "/gallery"};
}

} // namespace host

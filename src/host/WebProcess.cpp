#include "host/WebProcess.h"

#include "base/Log.h"
#include "base/Url.h"
#include "host/QuickWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <array>

namespace host {

/// A window of the app's own, inside its window, that holds the program's window. The app takes it off the
/// screen, and the program's window with it, at once and whatever the program does: also when the program
/// is stopped, or slow to end.
class WebFrame {
public:
    /// Null when the app's window is not one of an X server.
    [[nodiscard]] static std::shared_ptr<WebFrame> in(QuickWindow& window) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return nullptr;
        return std::make_shared<WebFrame>(x11->connection(),
                                          static_cast<xcb_window_t>(window.quickWindow().winId()));
    }

    WebFrame(xcb_connection_t* connection, xcb_window_t parent)
        : _connection(connection), _id(xcb_generate_id(connection)) {
        // Until the program draws, the frame shows what the app drew there.
        const std::array<std::uint32_t, 1> values{XCB_BACK_PIXMAP_NONE};
        xcb_create_window(_connection, XCB_COPY_FROM_PARENT, _id, parent, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP,
                          values.data());
        xcb_flush(_connection);
    }
    ~WebFrame() {
        // After the application object the connection is gone, and the X server has ended the window with it.
        if (!qGuiApp)
            return;
        xcb_destroy_window(_connection, _id);
        xcb_flush(_connection);
    }
    WebFrame(const WebFrame&) = delete;
    WebFrame& operator=(const WebFrame&) = delete;

    [[nodiscard]] xcb_window_t id() const { return _id; }

    void place(const QRect& area) {
        const std::array<std::uint32_t, 4> values{static_cast<std::uint32_t>(area.x()),
                                                  static_cast<std::uint32_t>(area.y()),
                                                  static_cast<std::uint32_t>(std::max(area.width(), 1)),
                                                  static_cast<std::uint32_t>(std::max(area.height(), 1))};
        xcb_configure_window(_connection, _id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values.data());
        xcb_map_window(_connection, _id);
        xcb_flush(_connection);
    }

    void hide() {
        xcb_unmap_window(_connection, _id);
        xcb_flush(_connection);
    }

private:
    xcb_connection_t* _connection;
    const xcb_window_t _id;
};

namespace {

/// An address is far shorter; a line that never ends is not the program's.
constexpr qint64 MAX_LINE = 1 << 20;
/// How long a program that was asked to end may take before it is made to.
constexpr int PATIENCE_MS = 3000;

QString programPath() {
    return QCoreApplication::applicationDirPath() + "/zok-web";
}

} // namespace

std::unique_ptr<WebProcess> WebProcess::start(QuickWindow& window) {
    if (QGuiApplication::platformName() != "xcb" || !QFileInfo(programPath()).isExecutable())
        return nullptr;
    auto frame = WebFrame::in(window);
    if (!frame)
        return nullptr;
    auto process = std::make_unique<QProcess>();
    process->start(programPath(), {"--into", QString::number(frame->id())});
    return std::make_unique<WebProcess>(window, std::move(process), std::move(frame));
}

WebProcess::WebProcess(QuickWindow& window, std::unique_ptr<QProcess> process,
                       std::shared_ptr<WebFrame> frame)
    : _window(window), _process(std::move(process)), _frame(std::move(frame)) {
    QObject::connect(_process.get(), &QProcess::readyReadStandardOutput, [this] { readLines(); });
    QObject::connect(_process.get(), &QProcess::readyReadStandardError, [this] { readMessages(); });
    QObject::connect(_process.get(), &QProcess::errorOccurred, [](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || error == QProcess::Crashed)
            base::log("The web page's program failed: ",
                      error == QProcess::Crashed ? "it crashed" : "it cannot start");
    });
    window.canvasFitted.connect({_lifetime, [this] { followCanvas(); }});
}

WebProcess::~WebProcess() {
    // Its window leaves the screen now; the program ends in its own time, or is made to end.
    if (_frame)
        _frame->hide();
    QProcess* process = _process.release();
    QObject::disconnect(process, nullptr, nullptr, nullptr);
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return;
    }
    process->closeWriteChannel();
    QObject::connect(process, &QProcess::readyReadStandardOutput,
                     [process] { process->readAllStandardOutput(); });
    QObject::connect(process, &QProcess::readyReadStandardError,
                     [process] { process->readAllStandardError(); });
    // The frame goes once the program has ended, so that its window is never destroyed from under it.
    QObject::connect(process, &QProcess::finished, process, [process, frame = _frame]() mutable {
        frame.reset();
        process->deleteLater();
    });
    QTimer::singleShot(PATIENCE_MS, process, &QProcess::kill);
    process->setParent(QCoreApplication::instance());
}

void WebProcess::setViewport(const base::Rect& area) {
    _area = {area.x, area.y, area.width, area.height};
    followCanvas();
}

void WebProcess::load(const std::string& url) {
    if (base::isWebAddress(url) && url.find_first_of(" \r\n") == std::string::npos)
        send("load " + QByteArray::fromStdString(url));
}

void WebProcess::followCanvas() {
    const QRect placed = _window.canvas().mapRectToScene(_area).toRect();
    if (std::exchange(_placed, placed) == placed)
        return;
    if (_frame)
        _frame->place(placed);
    const QPoint corner = _frame ? QPoint() : placed.topLeft();
    send(QStringLiteral("place %1 %2 %3 %4")
             .arg(corner.x())
             .arg(corner.y())
             .arg(placed.width())
             .arg(placed.height())
             .toUtf8());
}

void WebProcess::send(const QByteArray& line) {
    _process->write(line + '\n');
}

/// The engine's own messages join the app's log, each line escaped there as any text from elsewhere.
void WebProcess::readMessages() {
    _process->setReadChannel(QProcess::StandardError);
    while (_process->canReadLine())
        base::log("web page: ", _process->readLine(MAX_LINE).trimmed().toStdString());
    if (_process->bytesAvailable() > MAX_LINE)
        _process->readAll();
    _process->setReadChannel(QProcess::StandardOutput);
}

void WebProcess::readLines() {
    // A listener may destroy this object.
    const std::weak_ptr<bool> alive = _alive;
    while (!alive.expired() && _process->canReadLine()) {
        const QByteArray line = _process->readLine(MAX_LINE).trimmed();
        const auto word = line.left(line.indexOf(' '));
        const std::string rest = line.mid(word.size() + 1).toStdString();
        if (word == "changing")
            locationChanging.emit(rest);
        else if (word == "changed") {
            // Not where: the address holds the donor's words.
            base::log("web page arrived");
            locationChanged.emit(rest);
        } else if (word == "key")
            _window.pressKey(std::atoi(rest.c_str()));
    }
    if (!alive.expired() && _process->bytesAvailable() > MAX_LINE)
        _process->readAll();
}

} // namespace host

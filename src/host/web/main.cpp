// zok-web: the web engine in a process of its own, laid into a window of the app's.
//
// The engine keeps tens of megabytes for as long as its process lives, so the app starts this program
// for a page that shows the web, and ends it with the page. It speaks in lines: it reads
//   place X Y WIDTH HEIGHT   the area in the window it is laid into, in its pixels
//   load ADDRESS             a web address, percent-encoded
// and writes
//   changing ADDRESS / changed ADDRESS   where the page goes, and where it has arrived
//   key CODE                             a key that belongs to the app (back, menu and the like)
// It ends when its input ends.
#include "host/web/AppKeys.h"
#include "host/web/CommandReader.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QSocketNotifier>
#include <QUrl>

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

void tell(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// The view thinks itself a window of the desktop; the X server knows it as a child of a window of the app's.
class EmbeddedView final : public QObject {
    Q_OBJECT

public:
    EmbeddedView(xcb_connection_t* connection, xcb_window_t into) : _connection(connection) {
        _view.setFlags(Qt::FramelessWindowHint);
        _view.setResizeMode(QQuickView::SizeRootObjectToView);
        _view.setColor(Qt::white);
        _view.setSource(QUrl("qrc:/web/WebPage.qml"));
        if (!_view.rootObject())
            throw std::runtime_error("the web page cannot be made");
        xcb_reparent_window(_connection, window(), into, 0, 0);
        xcb_flush(_connection);

        connect(_view.rootObject(), SIGNAL(locationChanging(QUrl)), SLOT(onChanging(QUrl)));
        connect(_view.rootObject(), SIGNAL(locationChanged(QUrl)), SLOT(onChanged(QUrl)));
        _view.installEventFilter(this);
        _view.installEventFilter(&_appKeys);
    }

    void place(const QRect& area) {
        _view.setGeometry(area.x(), area.y(), std::max(area.width(), 1), std::max(area.height(), 1));
        _view.show();
    }

    void load(const QUrl& url) { _view.rootObject()->setProperty("url", url); }

    void hide() {
        _view.hide();
        xcb_flush(_connection);
    }

private Q_SLOTS:
    void onChanging(const QUrl& location) { tell("changing " + location.toEncoded().toStdString()); }
    void onChanged(const QUrl& location) { tell("changed " + location.toEncoded().toStdString()); }

private:
    [[nodiscard]] xcb_window_t window() const { return static_cast<xcb_window_t>(_view.winId()); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            // No window manager gives the keys to a window inside another program's window: it takes them.
            xcb_set_input_focus(_connection, XCB_INPUT_FOCUS_PARENT, window(), XCB_CURRENT_TIME);
            xcb_flush(_connection);
        }
        return false;
    }

    xcb_connection_t* _connection;
    QQuickView _view;
    host::web::AppKeys _appKeys{[](int key) { tell("key " + std::to_string(key)); }};
};

int run(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "--into") {
        std::cerr << "usage: zok-web --into WINDOW\n";
        return EXIT_FAILURE;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::cerr << "zok-web: the web page can be laid into a window of the X server only\n";
        return EXIT_FAILURE;
    }
    bool isNumber = false;
    const xcb_window_t into = QString(argv[2]).toUInt(&isNumber);
    if (!isNumber) {
        std::cerr << "zok-web: not a window: " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    EmbeddedView view(x11->connection(), into);

    // The app's lines, read as they come; the program ends with its input.
    host::web::CommandReader commands({
        .place = [&](const QRect& area) { view.place(area); },
        .load = [&](const QUrl& address) { view.load(address); },
    });
    QSocketNotifier reader(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&reader, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        if (count <= 0) {
            reader.setEnabled(false);
            view.hide();
            application.quit();
            return;
        }
        commands.read({buffer, static_cast<std::size_t>(count)});
    });
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zok-web: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

#include "main.moc"

// zok-web: the web engine in a process of its own, laid into the app's window.
//
// The engine keeps tens of megabytes for as long as its process lives, so the app starts this program
// for a page that shows the web, and ends it with the page. It speaks in lines: it reads
//   place X Y WIDTH HEIGHT   the area in the app's window, in its pixels
//   load ADDRESS             a web address, percent-encoded
// and writes
//   changing ADDRESS / changed ADDRESS   where the page goes, and where it has arrived
//   key CODE                             a key that belongs to the app (back, menu and the like)
// It ends when its input ends.
#include "base/Url.h"

#include <QGuiApplication>
#include <QKeyEvent>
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

constexpr std::size_t MAX_LINE = 1 << 20;

void tell(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

/// The view thinks itself a window of the desktop; the X server knows it as a child of the app's window.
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
    }

    void place(int x, int y, int width, int height) {
        _view.setGeometry(x, y, std::max(width, 1), std::max(height, 1));
        _view.show();
    }

    void load(const QUrl& url) {
        if (url.isValid() && base::isWebAddress(url.toEncoded().toStdString()))
            _view.rootObject()->setProperty("url", url);
    }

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
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
            // No window manager gives the keys to a window inside another program's window: it takes them.
            xcb_set_input_focus(_connection, XCB_INPUT_FOCUS_PARENT, window(), XCB_CURRENT_TIME);
            xcb_flush(_connection);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& press = static_cast<const QKeyEvent&>(*event);
            const int key = press.key();
            const bool theApps = key == Qt::Key_Escape || key == Qt::Key_Back || key == Qt::Key_Menu ||
                                 key == Qt::Key_F5 || key == Qt::Key_F6;
            if (theApps && event->type() == QEvent::KeyPress && !press.isAutoRepeat())
                tell("key " + std::to_string(key));
            return theApps;
        }
        default:
            return false;
        }
    }

    xcb_connection_t* _connection;
    QQuickView _view;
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
    std::string input;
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
        input.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = input.find('\n')) != std::string::npos; input.erase(0, end + 1)) {
            const QString line = QString::fromUtf8(input.data(), static_cast<qsizetype>(end));
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (words.size() == 5 && words[0] == "place")
                view.place(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
            else if (words.size() == 2 && words[0] == "load")
                view.load(QUrl::fromEncoded(words[1].toUtf8(), QUrl::StrictMode));
        }
        // An address is far shorter; a line that never ends is not the app's.
        if (input.size() > MAX_LINE)
            input.clear();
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

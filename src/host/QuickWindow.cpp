#include "host/QuickWindow.h"

#include "host/Phone.h"

#include <QGuiApplication>
#include <QQuickGraphicsConfiguration>
#include <QScreen>

#include <algorithm>

namespace host {
namespace {

using platform::KeyPress;

// A page lays itself out once. So on a desktop, where a window may take any shape at any time, the stage
// keeps its first size and is scaled to fit.
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
constexpr bool STAGE_FOLLOWS_WINDOW = true;
#else
constexpr bool STAGE_FOLLOWS_WINDOW = false;
#endif

QSize phoneFittedTo(const QScreen& screen) {
    constexpr double SHARE_OF_SCREEN = 0.92; // Leaves room for the title bar.
    const QSize phone(PHONE_WIDTH, PHONE_HEIGHT);
    return phone.scaled(phone.boundedTo(screen.availableSize() * SHARE_OF_SCREEN), Qt::KeepAspectRatio);
}

/// Everything is drawn from back to front, so a depth buffer would only cost memory and fill rate.
void dropDepthBuffer(QQuickWindow& window) {
    QQuickGraphicsConfiguration configuration;
    configuration.setDepthBufferFor2D(false);
    window.setGraphicsConfiguration(configuration);

    QSurfaceFormat format = window.requestedFormat();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    window.setFormat(format);
}

/// Shrinking the finished picture keeps the hairlines that shrinking each quad would drop.
void drawThroughTexture(QQuickItem& item, bool enabled) {
    if (auto* layer = item.property("layer").value<QObject*>()) {
        layer->setProperty("smooth", true);
        layer->setProperty("enabled", enabled);
    }
}

bool isLetterOrDigit(const QKeyEvent& event) {
    const int key = event.key();
    return !event.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) &&
           ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

} // namespace

QuickWindow::QuickWindow(std::optional<QSize> size) {
    _window.setTitle("ZOK");
    _window.setColor(Qt::black);
    dropDepthBuffer(_window);
    _window.resize(size ? *size / _window.devicePixelRatio() : phoneFittedTo(*_window.screen()));
    fitCanvas();

    _window.installEventFilter(this);
    connect(&_window, &QWindow::screenChanged, this, &QuickWindow::fitCanvas);
    connect(&_window, &QWindow::visibilityChanged, this, &QuickWindow::updateBackground);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &QuickWindow::updateBackground);
    _window.setVisible(true);
}

QuickWindow::~QuickWindow() {
    // The window still sends events while it closes.
    _window.removeEventFilter(this);
    _window.disconnect(this);
    qGuiApp->disconnect(this);
}

base::Size QuickWindow::size() const {
    return {_canvas.width(), _canvas.height()};
}

/// Keeps the screen's pace by the clock, because not every display makes a swap wait for its refresh.
void QuickWindow::requestFrame() {
    using namespace std::chrono;
    if (_frameTimer.isActive())
        return;
    const duration<double> period(1 / std::clamp(_window.screen()->refreshRate(), 30.0, 240.0));
    const auto now = Clock::now();
    _frameDue = std::max(now, _frameDue + duration_cast<Clock::duration>(period));
    _frameTimer.start(static_cast<int>(floor<milliseconds>(_frameDue - now).count()), Qt::PreciseTimer, this);
}

void QuickWindow::timerEvent(QTimerEvent*) {
    _frameTimer.stop();
    // What Qt draws while a resize is on its way may take the old size of the window's surface.
    if (std::exchange(_fittedSinceFrame, false))
        _window.update();
    frame.emit();
}

void QuickWindow::present(const platform::DrawList* list) {
    _canvas.present(list);
}

void QuickWindow::setHandCursor(bool hand) {
    _canvas.setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool QuickWindow::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        fitCanvas();
        return false;
    case QEvent::Expose:
        updateBackground();
        return false;
    case QEvent::KeyPress: {
        // A held key acts once: a held back key would otherwise leave every page and then the app.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat())
            _handledKey = handleKey(key) ? key.key() : 0;
        return key.key() == _handledKey && _handledKey != 0;
    }
    case QEvent::KeyRelease:
        // Android closes an app that lets the release of the back key through.
        return static_cast<const QKeyEvent&>(*event).key() == _handledKey && _handledKey != 0;
    default:
        return false;
    }
}

void QuickWindow::fitCanvas() {
    const QSizeF room = _window.size();
    if (room.isEmpty())
        return;
    const QSizeF pixels = _window.size() * _window.devicePixelRatio();
    if (_canvas.size().isEmpty() || (STAGE_FOLLOWS_WINDOW && pixels != _canvas.size())) {
        _canvas.setSize(pixels);
        resized.emit();
    }
    _canvas.setScale(std::min(room.width() / _canvas.width(), room.height() / _canvas.height()));
    const QSizeF margin = (room - _canvas.size() * _canvas.scale()) / 2;
    _canvas.setPosition(QPoint(qRound(margin.width()), qRound(margin.height())));
    drawThroughTexture(_canvas, pixels.width() < _canvas.width() || pixels.height() < _canvas.height());
    _fittedSinceFrame = true;
    requestFrame();
    canvasFitted.emit();
}

void QuickWindow::updateBackground() {
    const auto state = QGuiApplication::applicationState();
    // The app starts while its window is still on the way to the screen.
    _wasExposed |= _window.isExposed();
    const bool hidden = _window.visibility() == QWindow::Minimized || (_wasExposed && !_window.isExposed());
    const bool inBackground = hidden || state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(_inBackground, inBackground) != inBackground)
        (inBackground ? deactivated : activated).emit();
}

void QuickWindow::pressKey(int key) {
    (void)handleKey(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

bool QuickWindow::handleKey(const QKeyEvent& event) {
    const auto onCapturedBack = _onCapturedBack;
    switch (event.key()) {
    case Qt::Key_F5:
        shakeKeyPressed.emit();
        return true;
    case Qt::Key_F6:
        notificationKeyPressed.emit();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Back:
        if (!onCapturedBack)
            return sendKey(KeyPress::BACK);
        onCapturedBack();
        return true;
    case Qt::Key_Menu:
        return !onCapturedBack && sendKey(KeyPress::MENU);
    default:
        return !onCapturedBack && !nativeViewHasFocus() && isLetterOrDigit(event) && sendKey(event.key());
    }
}

bool QuickWindow::sendKey(int code) {
    KeyPress key{.code = code};
    keyPressed.emit(key);
    return key.defaultPrevented;
}

bool QuickWindow::nativeViewHasFocus() const {
    const QQuickItem* focused = _window.activeFocusItem();
    return focused && focused != _window.contentItem();
}

} // namespace host

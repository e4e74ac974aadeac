#pragma once

#include "host/Canvas.h"
#include "platform/Window.h"

#include <QBasicTimer>
#include <QQuickWindow>

#include <chrono>
#include <optional>

namespace host {

/// The app's window: its size, the pace of its frames, its keys, and whether it is in the background.
class QuickWindow final : public QObject, public platform::Window {
public:
    /// The size is in device pixels; without one the window is a phone's screen fitted to the desktop.
    explicit QuickWindow(std::optional<QSize> size);
    ~QuickWindow() override;

    [[nodiscard]] base::Size size() const override;
    void requestFrame() override;
    void present(const platform::DrawList* list) override;
    void setHandCursor(bool hand) override;

    [[nodiscard]] QQuickWindow& quickWindow() { return _window; }
    [[nodiscard]] const QQuickItem& canvas() const { return _canvas; }
    /// While its owner lives, the handler gets the back key and the app's listeners get no key at all.
    void captureKeys(base::Callback<> onBack) { _onCapturedBack = std::move(onBack); }
    /// A key of the app's that was pressed in the window of another program laid into this one.
    void pressKey(int key);

    /// The canvas has a new place or scale in the window.
    base::Signal<> canvasFitted;
    base::Signal<> shakeKeyPressed;
    base::Signal<> notificationKeyPressed;

private:
    using Clock = std::chrono::steady_clock;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    void fitCanvas();
    void updateBackground();
    [[nodiscard]] bool handleKey(const QKeyEvent& event);
    [[nodiscard]] bool sendKey(int code);
    [[nodiscard]] bool nativeViewHasFocus() const;

    QQuickWindow _window;
    Canvas _canvas{*this, _window.contentItem()};
    QBasicTimer _frameTimer;
    Clock::time_point _frameDue;
    base::Callback<> _onCapturedBack;
    int _handledKey = 0;
    /// The canvas was fitted since the last frame, so the window must be drawn again even if the stage is
    /// not.
    bool _fittedSinceFrame = false;
    bool _wasExposed = false;
    bool _inBackground = false;
};

} // namespace host

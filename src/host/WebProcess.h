#pragma once

#include "base/Callback.h"
#include "platform/NativeViews.h"

#include <QProcess>
#include <QRectF>

#include <memory>

namespace host {

class QuickWindow;

/// The web engine in a process of its own, `zok-web`, whose window is laid into the app's. What the
/// engine holds ends with the process, when this object is destroyed.
class WebProcess final : public platform::WebView {
public:
    /// Null when the program cannot be started, or the window is not one of an X server.
    [[nodiscard]] static std::unique_ptr<WebProcess> start(QuickWindow& window);
    WebProcess(QuickWindow& window, std::unique_ptr<QProcess> process);
    ~WebProcess() override;

    void setViewport(const base::Rect& area) override;
    void load(const std::string& url) override;

private:
    void followCanvas();
    void readLines();
    void readMessages();
    void send(const QByteArray& line);

    QuickWindow& _window;
    std::unique_ptr<QProcess> _process;
    QRectF _area;
    QRect _placed;
    base::Owner _lifetime;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace host

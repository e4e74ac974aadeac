#pragma once

#include "base/Callback.h"
#include "platform/NativeViews.h"

#include <QProcess>
#include <QRectF>

#include <memory>

namespace host {

class QuickWindow;
class WebFrame;

/// The web engine in a process of its own, `zok-web`, whose window is laid into the app's. What the
/// engine holds ends with the process, when this object is destroyed.
class WebProcess final : public platform::WebView {
public:
    /// Null when the program cannot be started, or the window is not one of an X server.
    [[nodiscard]] static std::unique_ptr<WebProcess> start(QuickWindow& window);
    /// The program lays its window into the frame, which is then placed where the web page belongs; without
    /// one, it places its window in the app's window itself.
    WebProcess(QuickWindow& window, std::unique_ptr<QProcess> process, std::shared_ptr<WebFrame> frame = {});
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
    std::shared_ptr<WebFrame> _frame;
    QRectF _area;
    QRect _placed;
    base::Owner _lifetime;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace host

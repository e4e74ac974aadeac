/*
 * Declares a web view that lies over the canvas as a QML overlay and passes on the page's location
 * changes.
 */
#pragma once

#include "host/Overlay.h"
#include "platform/NativeViews.h"

#include <QUrl>

namespace host {

class QuickWindow;

/// The system's web engine, through Qt WebView.
class QuickWebView final : public QObject, public platform::WebView {
    Q_OBJECT

public:
    QuickWebView(QuickWindow& window, QmlFactory& qml);

    void setViewport(const base::Rect& area) override;
    void load(const std::string& url) override;

private Q_SLOTS:
    // Connected by name to signals declared in QML, so the signatures must match.
    void onLocationChanging(const QUrl& location);
    void onLocationChanged(const QUrl& location);

private:
    Overlay _overlay;
};

} // namespace host

/*
 * Shows a web page in an overlay and reports its location changes as encoded URL strings. A load
 * only sets the page's url property; news of it comes back later through the event loop, in the
 * two slots.
 */
#include "host/QuickWebView.h"

#include "base/Url.h"

namespace host {

QuickWebView::QuickWebView(QuickWindow& window, QmlFactory& qml) : _overlay(window, qml, "WebPage") {
    if (QQuickItem* page = _overlay.item()) {
        // Queued, so that a listener never runs inside `load` or inside the web engine.
        connect(page, SIGNAL(locationChanging(QUrl)), SLOT(onLocationChanging(QUrl)), Qt::QueuedConnection);
        connect(page, SIGNAL(locationChanged(QUrl)), SLOT(onLocationChanged(QUrl)), Qt::QueuedConnection);
    }
}

void QuickWebView::setViewport(const base::Rect& area) {
    _overlay.place(area);
}

void QuickWebView::load(const std::string& url) {
    // Without an item, or for anything but a web address, the page stays as it is.
    if (_overlay.item() && base::isWebAddress(url))
        _overlay.item()->setProperty("url", QUrl(QString::fromStdString(url)));
}

void QuickWebView::onLocationChanging(const QUrl& location) {
    locationChanging.emit(location.toEncoded().toStdString());
}

void QuickWebView::onLocationChanged(const QUrl& location) {
    locationChanged.emit(location.toEncoded().toStdString());
}

} // namespace host

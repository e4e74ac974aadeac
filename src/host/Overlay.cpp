#include "host/Overlay.h"

namespace host {

Overlay::Overlay(QQuickWindow& window, QmlFactory& qml, const QString& name)
    : _window(window), _object(qml.create(name, {{"parent", QVariant::fromValue(window.contentItem())}})) {}

void Overlay::place(const base::Rect& area) {
    if (!item())
        return;
    const double ratio = _window.devicePixelRatio();
    item()->setPosition(QPointF(area.x, area.y) / ratio);
    item()->setSize(QSizeF(area.width, area.height) / ratio);
}

} // namespace host

#include "host/Overlay.h"

#include "host/QuickWindow.h"

namespace host {

Overlay::Overlay(QuickWindow& window, QmlFactory& qml, const QString& name)
    : _canvas(window.canvas()),
      _object(qml.create(name, {{"parent", QVariant::fromValue(_canvas.parentItem())}})) {
    window.canvasFitted.connect({_lifetime, [this] { followCanvas(); }});
}

void Overlay::place(const base::Rect& area) {
    _area = {area.x, area.y, area.width, area.height};
    followCanvas();
}

/// The item is resized rather than scaled with the canvas, which a native view cannot be.
void Overlay::followCanvas() {
    if (!item())
        return;
    const QRectF inWindow = _canvas.mapRectToScene(_area);
    item()->setPosition(inWindow.topLeft());
    item()->setSize(inWindow.size());
}

} // namespace host

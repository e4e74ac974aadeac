#pragma once

#include "base/Callback.h"
#include "base/Geometry.h"
#include "host/QmlFactory.h"

#include <QQuickItem>

namespace host {

class QuickWindow;

/// An item from a QML file that lies over the canvas for as long as this object lives.
class Overlay {
public:
    Overlay(QuickWindow& window, QmlFactory& qml, const QString& name);

    /// Null when the item could not be made.
    [[nodiscard]] QQuickItem* item() const { return qobject_cast<QQuickItem*>(_object.get()); }
    /// The area is in the stage's pixels.
    void place(const base::Rect& area);

private:
    void followCanvas();

    const QQuickItem& _canvas;
    QmlObject _object;
    QRectF _area;
    base::Owner _lifetime;
};

} // namespace host

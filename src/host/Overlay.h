#pragma once

#include "base/Geometry.h"
#include "host/QmlFactory.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace host {

/// An item from a QML file that lies over the canvas for as long as this object lives.
class Overlay {
public:
    Overlay(QQuickWindow& window, QmlFactory& qml, const QString& name);

    /// Null when the item could not be made.
    [[nodiscard]] QQuickItem* item() const { return qobject_cast<QQuickItem*>(_object.get()); }
    /// The area is in device pixels.
    void place(const base::Rect& area);

private:
    QQuickWindow& _window;
    QmlObject _object;
};

} // namespace host

/*
 * Creates objects from QML resources and hands each out in an owning pointer whose deleter hides
 * it and deletes it later.
 */
#include "host/QmlFactory.h"

#include "base/Log.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace host {

void QmlRelease::operator()(QObject* object) const {
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setFocus(false);
        item->setVisible(false);
    }
    object->deleteLater();
}

QmlObject QmlFactory::create(const QString& name, const QVariantMap& properties) {
    if (!_engine)
        _engine = std::make_unique<QQmlEngine>();
    QQmlComponent component(_engine.get(), QUrl("qrc:/host/qml/" + name + ".qml"));
    QmlObject object(component.createWithInitialProperties(properties));
    if (object)
        object->setParent(&_parent);
    else
        base::warn("Cannot create ", name.toStdString(), ": ",
                   component.errorString().simplified().toStdString());
    return object;
}

} // namespace host

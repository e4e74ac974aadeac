#pragma once

#include <QQmlEngine>
#include <QVariantMap>

#include <memory>

namespace host {

/// Takes an object off the screen at once and deletes it later, since it may be in one of its own signals.
struct QmlRelease {
    void operator()(QObject* object) const;
};
using QmlObject = std::unique_ptr<QObject, QmlRelease>;

/// Makes objects from the files in qml/. The engine, and the modules a file imports, load on first need.
class QmlFactory {
public:
    /// Null, after a warning, when a module that the file needs is not installed.
    [[nodiscard]] QmlObject create(const QString& name, const QVariantMap& properties = {});

private:
    std::unique_ptr<QQmlEngine> _engine;
    /// Deletes what is still left before the engine ends.
    QObject _parent;
};

} // namespace host

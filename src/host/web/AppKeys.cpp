/*
 * Filters events ahead of the object it is installed on: the app's keys are swallowed and
 * reported, everything else passes.
 */
#include "host/web/AppKeys.h"

#include <QKeyEvent>

namespace host::web {

AppKeys::AppKeys(std::function<void(int key)> pressed) : _pressed(std::move(pressed)) {}

bool AppKeys::isTheApps(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Back || key == Qt::Key_Menu || key == Qt::Key_F5 ||
           key == Qt::Key_F6;
}

bool AppKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!isTheApps(key.key()))
        return false;
    // Repeats and releases are swallowed untold, so a key held down counts as one press.
    if (event->type() == QEvent::KeyPress && !key.isAutoRepeat())
        _pressed(key.key());
    return true;
}

} // namespace host::web

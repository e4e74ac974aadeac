#pragma once

#include <QObject>

#include <functional>

namespace host::web {

/// Takes from the web page the keys that belong to the app (back, menu and the like) and tells the app of
/// each press. Every other key, letters too, goes to the page, whose forms need them.
class AppKeys final : public QObject {
public:
    explicit AppKeys(std::function<void(int key)> pressed);

    [[nodiscard]] static bool isTheApps(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::function<void(int key)> _pressed;
};

} // namespace host::web

#pragma once

#include "platform/Window.h"

#include <QBasicTimer>
#include <QQuickItem>

#include <map>
#include <optional>

namespace host {

/// The one item fitted into the window, measured in the stage's pixels. It shows the draw list and passes on
/// the fingers and the mouse wherever no native view lies over it.
class Canvas final : public QQuickItem {
public:
    Canvas(platform::Window& port, QQuickItem* parent);

    void present(const platform::DrawList* list);

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void timerEvent(QTimerEvent* event) override;
    void handBackSpareHeap();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void report(int id, platform::TouchPhase phase, QPointF position);
    void cancelTouches();

    platform::Window& _port;
    const platform::DrawList* _list = nullptr;
    /// Frames age the textures; when they stop, this lets go of the ones that left the screen.
    QBasicTimer _restTimer;
    bool _releaseUndrawn = false;
    /// Where each touch that is down was last.
    std::map<int, QPointF> _touches;
    std::optional<QPointF> _hover;
};

} // namespace host

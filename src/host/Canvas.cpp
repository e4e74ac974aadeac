#include "host/Canvas.h"

#include "host/Phone.h"
#include "host/render/DrawListNode.h"

#include <malloc.h>

namespace host {
namespace {

using platform::TouchPhase;

constexpr int MOUSE = 0;
constexpr int FIRST_FINGER = 1;
/// Long enough that a pause in a slide or a scroll costs no frame.
constexpr int REST_MS = 1000;
/// Free heap worth handing back to the system: pages that were left free it in many small blocks.
constexpr std::size_t SPARE_HEAP_BYTES = std::size_t{4} << 20;

base::Point toPoint(QPointF point) {
    return {point.x(), point.y()};
}

} // namespace

Canvas::Canvas(platform::Window& port, QQuickItem* parent) : QQuickItem(parent), _port(port) {
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

void Canvas::present(const platform::DrawList* list) {
    _list = list;
    _releaseUndrawn = false;
    _restTimer.start(REST_MS, this);
    update();
}

QSGNode* Canvas::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    std::unique_ptr<DrawListNode> root(static_cast<DrawListNode*>(node));
    if (!_list)
        return nullptr;
    if (!root)
        root = std::make_unique<DrawListNode>(*window());
    if (std::exchange(_releaseUndrawn, false)) {
        root->releaseUndrawn();
        // After this frame, once the renderer has freed what it let go.
        QMetaObject::invokeMethod(this, &Canvas::handBackSpareHeap, Qt::QueuedConnection);
    } else
        root->show(*_list);
    return root.release();
}

void Canvas::timerEvent(QTimerEvent* event) {
    if (event->timerId() != _restTimer.timerId())
        return QQuickItem::timerEvent(event);
    _restTimer.stop();
    _releaseUndrawn = true;
    update();
}

void Canvas::handBackSpareHeap() {
    if (mallinfo2().fordblks > SPARE_HEAP_BYTES)
        malloc_trim(0);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    report(MOUSE, TouchPhase::Began, event->position());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    report(MOUSE, TouchPhase::Moved, event->position());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    report(MOUSE, TouchPhase::Ended, event->position());
}

void Canvas::mouseUngrabEvent() {
    cancelTouches();
}

void Canvas::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        return cancelTouches();
    for (const QEventPoint& point : event->points()) {
        const int id = FIRST_FINGER + point.id();
        if (point.state() == QEventPoint::Pressed)
            report(id, TouchPhase::Began, point.position());
        else if (point.state() == QEventPoint::Updated)
            report(id, TouchPhase::Moved, point.position());
        else if (point.state() == QEventPoint::Released)
            report(id, TouchPhase::Ended, point.position());
    }
}

void Canvas::touchUngrabEvent() {
    cancelTouches();
}

void Canvas::hoverEnterEvent(QHoverEvent* event) {
    hoverMoveEvent(event);
}

void Canvas::hoverMoveEvent(QHoverEvent* event) {
    // Qt Quick repeats the last hover with every frame it draws, and makes one up for a finger.
    if (!_touches.empty() || _hover == event->position())
        return;
    _hover = event->position();
    _port.touched.emit({MOUSE, TouchPhase::Hover, toPoint(*_hover)});
}

void Canvas::hoverLeaveEvent(QHoverEvent*) {
    if (const auto last = std::exchange(_hover, std::nullopt); last && _touches.empty())
        _port.touched.emit({MOUSE, TouchPhase::Left, toPoint(*last)});
}

void Canvas::wheelEvent(QWheelEvent* event) {
    // A notch is 120 units of angle, and scrolls as many pixels on the phone that the window stands for.
    _port.wheelTurned.emit(toPoint(event->position()), -event->angleDelta().y() * height() / PHONE_HEIGHT);
}

void Canvas::report(int id, TouchPhase phase, QPointF position) {
    if (phase != TouchPhase::Began && !_touches.contains(id))
        return;
    if (phase == TouchPhase::Ended)
        _touches.erase(id);
    else
        _touches[id] = position;
    _port.touched.emit({id, phase, toPoint(position)});
}

void Canvas::cancelTouches() {
    for (const auto& [id, position] : std::exchange(_touches, {}))
        _port.touched.emit({id, TouchPhase::Cancelled, toPoint(position)});
}

} // namespace host

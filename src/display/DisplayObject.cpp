/*
 * Holds the placement and look of a node in the display tree, and its life from first reaching the
 * stage to disposal. Geometry setters pass through `changeGeometry`, which reports a real change
 * to the stage and the parent by way of `boundsChanged`; alpha and visibility need just a redraw.
 * Matrices are computed on demand from the fields and the chain of parents, so there is no cached
 * transform to invalidate.
 */
#include "display/DisplayObject.h"

#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace display {

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    changeGeometry(_pivotX, x);
    changeGeometry(_pivotY, y);
}

void DisplayObject::centerPivot() {
    const base::Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::setAlpha(double alpha) {
    // Clamping leaves NaN as it is, so the test for it below is still needed.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (std::isnan(alpha) || alpha == _alpha)
        return;
    _alpha = alpha;
    lookChanged();
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        lookChanged();
}

void DisplayObject::setWidth(double width) {
    // Content of no width gives infinity or NaN here, which `changeGeometry` ignores, so the scale
    // stays as it was.
    setScaleX(width / localBounds().width);
}

void DisplayObject::setHeight(double height) {
    setScaleY(height / localBounds().height);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setBounds(const base::Rect& rect) {
    setPosition(rect.x, rect.y);
    setSize(rect.width, rect.height);
}

base::Matrix DisplayObject::transform() const {
    base::Matrix matrix{.a = _scaleX, .d = _scaleY};
    if (_rotation != 0) {
        const double cos = std::cos(_rotation);
        const double sin = std::sin(_rotation);
        matrix = {_scaleX * cos, _scaleX * sin, -_scaleY * sin, _scaleY * cos};
    }
    // The matrix has no translation yet, so this maps the pivot by scale and rotation alone. With
    // position (100, 50), pivot (10, 0) and scale 2, the origin becomes (80, 50), and the pivot
    // lands on the position.
    const base::Point origin = position() - matrix.map(base::Point{_pivotX, _pivotY});
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

base::Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

base::Point DisplayObject::globalToLocal(base::Point point) const {
    // A scale of 0 leaves nothing to invert; the point then comes back unchanged.
    return stageTransform().inverted().value_or(base::Matrix{}).map(point);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::dispose() {
    // The flag is set before any callback can run, so a nested call returns at once.
    if (std::exchange(_disposed, true))
        return;
    const auto self = weak_from_this().lock();
    Stage::keepUntilIdle(self);
    // Leaving the parent comes while listeners are still attached; they are dropped further down.
    removeFromParent();
    endLifetime();
    disposeContent();
    removeEventListeners();
    touched.disconnectAll();
}

void DisplayObject::dispatchBubblingEvent(std::string_view type, std::any data) {
    // Listeners may rearrange the tree; the event still takes the way it had when it was sent.
    std::vector<DisplayObject*> way;
    for (DisplayObject* object = this; object; object = object->_parent)
        way.push_back(object);

    base::Event event{.type = type, .data = std::move(data), .target = this};
    // Stopping the event ends delivery to the rest of the way, the current object's own listeners
    // being `deliver`'s concern.
    for (const DisplayObject* object : way) {
        if (!event.propagationStopped)
            object->deliver(event);
    }
}

DisplayObject* DisplayObject::hitTest(base::Point point) {
    return localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::lookChanged() const {
    if (_onStage)
        stage().requestRedraw();
}

void DisplayObject::boundsChanged() {
    lookChanged();
    if (_parent)
        _parent->onChildBoundsChanged(*this);
}

void DisplayObject::enterStage() {
    _onStage = true;
    announceOnStage();
}

void DisplayObject::announceOnStage() {
    // The mark is set before `build` runs, so reaching the stage again from inside it does not
    // build twice. `build` may also take the object off the stage, hence the fresh test of
    // `_onStage` before the event.
    if (!std::exchange(_built, true))
        build();
    if (_onStage)
        dispatchEvent(ADDED_TO_STAGE);
}

void DisplayObject::leaveStage() {
    // Cleared first, so that changes made by the callbacks below request no redraw for this
    // object.
    _onStage = false;
    onRemovedFromStage();
    dispatchEvent(REMOVED_FROM_STAGE);
}

void DisplayObject::changeGeometry(double& field, double value) {
    if (!std::isfinite(value) || value == field)
        return;
    field = value;
    boundsChanged();
}

} // namespace display

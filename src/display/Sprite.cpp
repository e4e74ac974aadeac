/*
 * Keeps an ordered list of children together with their parent links, and passes stage entry,
 * drawing, hit tests and disposal down to them. Adding and removing first bring list and parent
 * link into agreement and only then notify, because the handlers may look at or change the tree. A
 * flattened recording replaces the children in `render` alone.
 */
#include "display/Sprite.h"

#include "display/Painter.h"
#include "display/Stage.h"

#include <algorithm>
#include <limits>

namespace display {

Sprite::Sprite() = default;

Sprite::~Sprite() {
    // Children may outlive the sprite through other shared pointers and must not point back to it.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), std::numeric_limits<std::size_t>::max());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // `isWithin` keeps a sprite from ending up inside its own descendant, which would close a
    // loop.
    if (!child || child->_disposed || isWithin(*child))
        return;
    if (child->_parent == this)
        std::erase(_children, child);
    else
        child->removeFromParent();

    // The index counts after the child has left its old place: moving the first of three to 2
    // makes it the last. Larger indexes mean on top.
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(index, _children.size())),
                     child);
    child->_parent = this;
    lookChanged();
    onChildBoundsChanged(*child);
    // A child that only changed its place is on stage already and does not enter again.
    if (isOnStage() && !child->isOnStage())
        child->enterStage();
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    // The list may hold the last reference, and the caller may be one of the child's own methods.
    const auto kept = child.shared_from_this();
    Stage::keepUntilIdle(kept);
    // Children mostly leave from the top, so the search starts there.
    _children.erase(std::find(_children.rbegin(), _children.rend(), kept).base() - 1);
    child._parent = nullptr;
    lookChanged();
    onChildBoundsChanged(child);
    if (child.isOnStage())
        child.leaveStage();
}

void Sprite::disposeChildren() {
    // Looks at the list afresh each round, since disposing one child may remove others.
    while (!_children.empty()) {
        const auto child = _children.back();
        child->dispose();
        // One that is in the middle of its own disposal has not left by itself.
        removeChild(*child);
    }
}

void Sprite::setClipRect(std::optional<base::Rect> rect) {
    if (std::exchange(_clipRect, rect) != rect)
        boundsChanged();
}

void Sprite::flatten() {
    // Dropped first, or `render` would replay the old recording into the new one.
    _flattened.reset();
    _flattened = std::make_unique<platform::DrawList>(Painter::record(*this));
}

base::Rect Sprite::localBounds() const {
    // Stays unset until the first child, so the origin is not counted in by mistake.
    std::optional<base::Rect> all;
    for (const auto& child : _children)
        all = all ? all->united(child->bounds()) : child->bounds();
    const base::Rect content = all.value_or(base::Rect{});
    return _clipRect ? content.intersected(*_clipRect) : content;
}

DisplayObject* Sprite::hitTest(base::Point point) {
    if (_clipRect && !_clipRect->contains(point))
        return nullptr;
    return hitTestAmong(_children, point);
}

DisplayObject* Sprite::hitTestAmong(ChildSpan children, base::Point point) {
    // Runs from last to first, because the last child is drawn on top and gets the touch first.
    for (auto index = children.size(); index-- > 0;) {
        DisplayObject& child = *children[index];
        if (!child.visible() || !child.touchable())
            continue;
        if (const auto toChild = child.transform().inverted()) {
            if (DisplayObject* hit = child.hitTest(toChild->map(point)))
                return hit;
        }
    }
    return nullptr;
}

void Sprite::render(Painter& painter) {
    if (_clipRect && !painter.clipTo(*_clipRect))
        return;
    if (_flattened)
        painter.replay(*_flattened);
    else
        renderChildren(painter);
}

void Sprite::onChildBoundsChanged(DisplayObject& /*child*/) {
    boundsChanged();
}

void Sprite::renderChildren(Painter& painter) {
    for (const auto& child : _children)
        painter.draw(*child);
}

void Sprite::enterStage() {
    _onStage = true;
    // Walks a copy, since handlers may add or remove children; the check passes over those that
    // have left meanwhile.
    for (const auto& child : Children(_children)) {
        if (_onStage && child->_parent == this && !child->isOnStage())
            child->enterStage();
    }
    // Announced after the children have entered, and not at all if one of them took this sprite
    // off the stage.
    if (_onStage)
        announceOnStage();
}

void Sprite::leaveStage() {
    DisplayObject::leaveStage();
    for (const auto& child : Children(_children)) {
        if (!_onStage && child->_parent == this && child->isOnStage())
            child->leaveStage();
    }
}

void Sprite::disposeContent() {
    // Runs while the children are still there.
    onDispose();
    disposeChildren();
    _flattened.reset();
}

} // namespace display

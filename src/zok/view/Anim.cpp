/*
 * Moves pages and background pictures along one axis and turns drags on the stage into page
 * changes. setFrom picks the axis and the sign that slideIn and slideOut use; once a page is in
 * place, onShown takes the axis from its data and starts listening to touches. onTouch then drags
 * the page through setMoveValue, and at the end of the touch swipeToNeighbour opens a neighbour or
 * the page glides back. hideMe ends the listening and lets go of the page.
 */
#include "zok/view/Anim.h"

#include "base/Log.h"
#include "display/Stage.h"
#include "quillaby/framework/view/pageManager/TesselPage.h"
#include "zok/view/Design.h"

#include <cmath>

namespace zok {
namespace {

/// How many screens away content starts and ends.
constexpr double OFFSTAGE = 1.5;
constexpr double SHOW_DELAY = 0.1;
/// A swipe counts beyond this share of the screen, or when its last step is longer than these pixels.
constexpr double SWIPE_SHARE = 0.5;
constexpr double FLICK_STEP = 26;
constexpr double RETURN_SECONDS = 0.3;

struct Swipe {
    std::string_view target;
    std::string_view from;
};

// The sign of the last step decides, not the whole drag. A finger moving left asks for the
// neighbour under toLeft, which then comes in from the right. A step of 0 counts as right or down.
Swipe swipeOf(bool horizontal, double lastStep) {
    if (horizontal)
        return lastStep < 0 ? Swipe{"toLeft", Anim::FROM_RIGHT} : Swipe{"toRight", Anim::FROM_LEFT};
    return lastStep < 0 ? Swipe{"toTop", Anim::FROM_BOTTOM} : Swipe{"toBottom", Anim::FROM_TOP};
}

} // namespace

void Anim::setFrom(std::string_view side) {
    _horizontal = side == FROM_LEFT || side == FROM_RIGHT;
    _dir = side == FROM_LEFT || side == FROM_TOP ? 1 : -1;
}

void Anim::showMe(quillaby::TesselPage& page) {
    touchThrow = false;
    _shown = std::static_pointer_cast<quillaby::TesselPage>(page.shared_from_this());
    slideIn(page, showTime, {page, [this, &page] { onShown(page); }});
}

void Anim::hideMe(quillaby::TesselPage& page) {
    stopSwiping();
    // touchThrow is read here and reset by showMe, so the old page has to be hidden before the new
    // one is shown.
    slideOut(page, touchThrow ? throwEase : hideEase, {&page, &quillaby::TesselPage::destroy});
    _shown = nullptr;
}

void Anim::showBgImage(DisplayObject& picture, base::Callback<> onShown) {
    slideIn(picture, bgShowTime, std::move(onShown));
}

void Anim::hideBgImage(DisplayObject& picture) {
    slideOut(picture, hideEase, {&picture, &DisplayObject::dispose});
}

void Anim::setMoveValue(double share) {
    _moveValue = share;
    // The page lags far behind the finger, and the more so the further it is pulled.
    const double place = along(_distance) / 4 + (1 - 6 * share);
    // On a screen 640 pixels long, a drag of 160 is a share of 0.25, which puts the page at 160 /
    // 4 + (1 - 1.5) = 39.5.
    if (const auto page = _dragged.lock())
        _horizontal ? page->setX(place) : page->setY(place);
}

void Anim::slideIn(DisplayObject& object, double seconds, base::Callback<> onComplete) const {
    // With a width of 640 and content from the right, _dir is -1: it starts at 960 and slides to
    // 0, while content that leaves goes on to -960.
    const double start = -OFFSTAGE * screenLength() * _dir;
    _horizontal ? object.setX(start) : object.setY(start);
    display::Tween slide{.delay = SHOW_DELAY, .easing = showEase, .onComplete = std::move(onComplete)};
    (_horizontal ? slide.x : slide.y) = 0;
    juggler().tween(object, seconds, std::move(slide));
}

void Anim::slideOut(DisplayObject& object, Easing easing, base::Callback<> onComplete) const {
    display::Tween slide{.easing = easing, .onComplete = std::move(onComplete)};
    (_horizontal ? slide.x : slide.y) = OFFSTAGE * screenLength() * _dir;
    retween(object, hideTime, std::move(slide));
}

void Anim::onShown(quillaby::TesselPage& page) {
    // hideMe may have cleared _shown during the slide. Then neither the swiping nor onShowAnim may
    // start.
    if (!_shown || !page.active())
        return;
    base::log("page in place: ", page.data()->url);
    _horizontal = page.data()->xml("directions").attribute("direction") != DIRECTION_VERTICAL;
    if (!page.data()->isSet("noMoves")) {
        stopSwiping();
        _dragged = page.weak_from_this();
        display::stage().touched.connect({_swiping, [this](const Touch& touch) { onTouch(touch); }});
    }
    page.onShowAnim();
}

void Anim::onTouch(const Touch& touch) {
    // The first finger down owns the drag until it is lifted. Other fingers are ignored, and so is
    // a touch that began before the listening did.
    if (touch.phase == TouchPhase::Began && !_touchId)
        _touchId = touch.id;
    if (touch.id != _touchId)
        return;

    if (touch.isOver()) {
        _touchId.reset();
        const auto page = _dragged.lock();
        // A touch that is over in any phase but Ended cannot change the page; it only lets it
        // glide back.
        if (page && touch.phase == TouchPhase::Ended && swipeToNeighbour(touch.id))
            return;
        if (page)
            juggler().tween(*page, RETURN_SECONDS, {.x = 0, .y = 0, .easing = Easing::EaseOut});
    } else {
        // The Began phase passes here too, so a new touch overwrites what the last drag left. The
        // values of the last move remain for swipeToNeighbour to judge.
        _distance = touch.position - touch.start;
        _lastStep = touch.movement();
        setMoveValue(std::abs(along(_distance)) / screenLength());
    }
}

void Anim::stopSwiping() {
    _swiping.cancel();
    _touchId.reset();
}

bool Anim::swipeToNeighbour(int touchId) {
    const Entry top = mainChain().first();
    if (!_shown || !top || (_moveValue <= SWIPE_SHARE && std::abs(along(_lastStep)) <= FLICK_STEP))
        return false;

    const auto [side, from] = swipeOf(_horizontal, along(_lastStep));
    // Both the top entry and the shown page must name a neighbour on that side; the address comes
    // from the top entry.
    const auto url = top->xml("directions").child(side).attribute("url");
    if (!url || !_shown->data()->xml("directions").child(side))
        return false;
    // The gesture was a swipe, so the button that it began on must not click as well.
    if (const auto page = _dragged.lock())
        display::stage().touches().claim(touchId, *page);
    stopSwiping();
    openPage(url, from);
    return true;
}

double Anim::screenLength() const {
    return _horizontal ? stageWidth() : stageHeight();
}

} // namespace zok

/*
 * Runs the bar at the foot of the screen, with a button for each neighbour and, in shaker mode,
 * one that opens a random item of the current section. The section's directions decide what the
 * neighbour buttons get and whether the bar is raised. The model's event switches the shaker mode,
 * and the detector starts once the shake button has slid in. A shake and a press of that button
 * end in the same handler.
 */
#include "zok/view/ui/bottom/Bottom.h"

#include "corvalune/utils/MMath.h"
#include "quillaby/utils/structure/Utils.h"
#include "zok/view/ui/bottom/BottomPexs.h"
#include "zok/view/ui/btns/Buttons.h"

#include <algorithm>

namespace zok {
namespace {

using quillaby::Utils;

constexpr double SHAKE_G = 1.3;
// How many readings below the threshold must follow in a row before a shake counts as finished.
constexpr int CALM_READINGS = 6;

double parkedY() {
    return stageHeight() + 10;
}

std::optional<DataObject> buttonData(const Xml& element) {
    return element ? std::optional(Utils::attributesAndNodes2Obj(element)) : std::nullopt;
}

} // namespace

void Bottom::setActive(bool active) {
    // Refreshed on each call, even when the bar stays active, because another section has other
    // neighbours.
    changeBtns();
    if (std::exchange(_active, active) && !active)
        hideBar();
}

void Bottom::setShakerMode(bool on) {
    if (std::exchange(_shakerMode, on) == on)
        return;
    if (!on) {
        stopDetector();
        // Twice the bar's height lies below the bar, and so below the screen while the bar is up.
        return retween(*_shakeBtn, 0.5, {.y = 2 * _height, .delay = 0.8});
    }
    if (!_shakeBtn)
        addShakeBtn();
    // Listening begins when the button has arrived, 0.8 + 0.5 = 1.3 s after the mode is switched
    // on.
    retween(*_shakeBtn, 0.5,
            {.y = whole((_height - _shakeBtn->height()) / 2),
             .delay = 0.8,
             .onComplete = {this, &Bottom::startDetector}});
    changeBtns();
}

std::optional<std::string> Bottom::getRandomSubPage() {
    const quillaby::Chain chain = mainChain();
    const auto items = chain.isEmpty() ? std::vector<Entry>() : chain.first()->childrensArray();
    // Draws twice at most. If one of 4 items is open, both draws hit it once in 16 times; if it is
    // the only item, they always do. The caller then gets nothing.
    for (int attempt = 0; attempt < 2 && !items.empty(); ++attempt) {
        const Entry& item = items[corvalune::MMath::randRange(0, static_cast<int>(items.size()) - 1)];
        // Not the item's own full address: a tip of a section without shaking gives that up once shown.
        if (item->url != chain.urlAt(1))
            return chain.first()->fullUrl + "/" + item->url;
    }
    return std::nullopt;
}

void Bottom::addPexs() {
    if (_pexs)
        _pexs->dispose();
    _pexs = add<BottomPexs>();
    _pexs->setPosition(stageWidth() / 2, _height / 2);
}

void Bottom::build() {
    AppModel::bottomHeight() = units(80);
    _height = whole(AppModel::bottomHeight());
    setY(parkedY());
    add<Quad>(stageWidth(), _height, AppModel::COLOR_BEIGE);
    _leftBtn = add<BottomBtnLeft>(_height);
    _rightBtn = add<BottomBtnRight>(_height);
    AppModel::addEventListener(AppModel::SHAKER_MODE_CHANGE,
                               {this, [this] { setShakerMode(AppModel::shakerMode()); }});
}

void Bottom::changeBtns() {
    const Entry section = mainChain().first();
    Xml directions = section ? section->xml("directions") : Xml();
    // Without showMenu the directions are dropped whole: both buttons lose their data and the bar
    // goes down, even if neighbours are named.
    if (!Utils::stringToBoolean(directions.attribute("showMenu")))
        directions = {};

    // The children are named after the swipe: a swipe to the right brings what lies on the left.
    _leftBtn->setData(buttonData(directions.child("toRight")));
    _rightBtn->setData(buttonData(directions.child("toLeft")));
    if (directions)
        retween(*this, 0.3, {.y = stageHeight() - _height, .delay = 0.4});
    else
        hideBar();
}

void Bottom::hideBar() {
    retween(*this, 0.5, {.y = parkedY()});
}

void Bottom::addShakeBtn() {
    _shakeBtn = pictureButton("shakerIcon", {this, &Bottom::onShake});
    centerAcross(*_shakeBtn);
    _shakeBtn->setY(2 * _height);
    addChild(_shakeBtn);
}

void Bottom::startDetector() {
    // Ends any earlier listening first, so that one reading isn't handled twice, and clears a
    // half-finished count.
    stopDetector();
    if (AppModel::acc().isSupported())
        AppModel::acc().listen(
            {_detector, [this](const platform::Acceleration& reading) { onAcceleration(reading); }});
    else
        _shakeBtn->setAlpha(0.4);
}

void Bottom::stopDetector() {
    // Below zero means that no shake has been seen: calm readings count down only from a value
    // above 0.
    _shakeCounter = -1;
    _detector.cancel();
}

void Bottom::onAcceleration(const platform::Acceleration& acceleration) {
    // A strong reading sets the counter to 6 and each calm one takes 1 off, so the sixth calm one
    // in a row fires. A strong one in between starts the count again, which makes one long shake a
    // single event.
    if (std::max({acceleration.x, acceleration.y, acceleration.z}) >= SHAKE_G) {
        _shakeCounter = CALM_READINGS;
        AppModel::vibrate(20);
    } else if (_shakeCounter > 0 && --_shakeCounter == 0) {
        onShake();
    }
}

void Bottom::onShake() {
    // Comes first, so that further readings can't open another page on top of this one.
    stopDetector();
    if (mainChain().nameAt(0) == "PoradaDnia") {
        openPage("nowaPorada");
        openPage("PoradaDnia");
    } else if (const auto address = getRandomSubPage()) {
        openPage(address);
        AppModel::vibrate(100);
    } else {
        AppModel::vibrate(50);
        // Nothing was opened, so the user may shake again. The mode is checked because the button
        // can still be pressed while it slides out after the mode has ended.
        if (_shakerMode)
            startDetector();
    }
}

} // namespace zok

/*
 * Builds the chrome in drawing order and keeps the logo, bar, header and background in step with
 * the first entry of the main chain. A view change that stays within that entry ends early, so
 * nothing is set or animated again.
 */
#include "zok/view/ui/OverLayer.h"

#include "quillaby/framework/view/pageManager/TesselPageManager.h"
#include "zok/view/Design.h"
#include "zok/view/ui/bottom/Bottom.h"
#include "zok/view/ui/header/Header.h"

#include <algorithm>

namespace zok {

void OverLayer::init() {
    // The scale is capped at 1, so a large screen doesn't enlarge the picture.
    _logo = add<Image>(texture("logo"), std::min(units(1), 1.0));
    _logo->setPosition(AppModel::border(), parkedLogoY());
    _logo->setTouchable(false);
    _bottom = add<Bottom>();
    add<quillaby::TesselPageManager>(0, false, false, OVER_LAYER);
    _header = add<Header>();

    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, {this, &OverLayer::onViewChanged});
    // Covers an entry that is already open; with none, the call returns early.
    onViewChanged();
}

void OverLayer::setLogoActive(bool active) {
    if (std::exchange(_logoActive, active) == active)
        return;
    if (active) {
        // The header counts as ready only when the logo has arrived, after 0.3 + 0.4 = 0.7 s, but
        // stops being so at once when the logo leaves.
        retween(*_logo, 0.4,
                {.y = 0.02 * stageHeight(),
                 .delay = 0.3,
                 .easing = Easing::EaseOut,
                 .onComplete = {this, [this] { _header->homeReady = true; }}});
    } else {
        _header->homeReady = false;
        retween(*_logo, 0.3, {.y = parkedLogoY(), .easing = Easing::EaseIn});
    }
}

void OverLayer::onViewChanged() {
    // Stands before the early return, since a change within the same entry must close the popup
    // too.
    if (AppModel::autoClosePopup())
        AppModel::closePopup();

    const Entry entry = mainChain().first();
    if (!entry || std::exchange(_entry, entry) == entry)
        return;
    setLogoActive(entry->flag("logo"));
    _bottom->setActive(entry->flag("directions"));
    _header->setData(entry->xml("header"));
    juggler().delayCall(1, {_header.get(), &Header::checkMenuBtn});
    AppModel::setBgImage(entry->text("bgImage").value_or(""));
}

} // namespace zok

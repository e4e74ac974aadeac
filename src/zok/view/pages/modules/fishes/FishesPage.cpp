/*
 * Loads the fish data, and 0.2 seconds after it arrives slides the page in with either the guide's
 * screens or a notice that there is no content.
 */
#include "zok/view/pages/modules/fishes/FishesPage.h"

#include "zok/view/pages/modules/fishes/FishesScreens.h"

namespace zok {

void FishesPage::init() {
    _module = std::make_shared<FishesData>(data());
    _module->addEventListener(ModuleData::ON_DATA, {whileShown(), [this] { onData(); }});
    _module->load();
}

void FishesPage::hideAndDestroy() {
    // There are no screens if the page is left before the data arrives or if the guide is empty.
    if (_screens)
        _screens->close();
    SlidingPage::hideAndDestroy();
}

void FishesPage::destroy() {
    if (_screens)
        _screens->destroy();
    destroyPage();
}

void FishesPage::onData() {
    constexpr double START_DELAY = 0.2;
    juggler().delayCall(START_DELAY, {whileShown(), [this] { start(); }});
}

void FishesPage::start() {
    slideIn();
    if (_module->fishes().empty())
        reportNoContent();
    else
        _screens = add<FishesScreens>(_module);
}

} // namespace zok

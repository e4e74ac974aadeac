/*
 * Picks the guide's first screen, then switches between menu and fish on row taps and back clicks.
 * The fish named by the address comes first, then one still held in `AppModel::screenData`, then
 * the menu.
 */
#include "zok/view/pages/modules/fishes/FishesScreens.h"

#include "zok/view/pages/modules/fishes/FishesContentScreen.h"
#include "zok/view/pages/modules/fishes/FishesData.h"
#include "zok/view/pages/modules/fishes/FishesListScreen.h"

namespace zok {

// This may run twice, as `destroy` calls it again after a page has closed the screens.
void FishesScreens::close() {
    // A finger that is still on a row must not capture the button again when it lifts.
    _whileOpen.cancel();
    AppModel::backCaptured() = false;
    AppModel::screenData() = {};
}

void FishesScreens::destroy() {
    close();
    dispose();
}

void FishesScreens::build() {
    addScreen(MAIN_MENU, [this] { return makeMenu(); });
    addScreen(CONTENT_SCREEN, [] { return std::make_shared<FishesContentScreen>(); });
    AppModel::addEventListener(AppModel::BACK_CLICK, {_whileOpen, [this] { showMenu(); }});

    if (const Xml fish = addressedFish())
        showFish(fish);
    else if (AppModel::screenData())
        showFish(AppModel::screenData());
    else
        showMenu();
}

FishesScreens::Screen FishesScreens::makeMenu() {
    const auto menu = std::make_shared<FishesListScreen>(_module->categories());
    menu->addEventListener(FishesListScreen::LIST_CLICK,
                           {_whileOpen, [this](Event& event) { showFish(event.dataAs<Xml>()); }});
    return menu;
}

Xml FishesScreens::addressedFish() const {
    if (const auto url = addressedItem()) {
        for (const Xml& fish : _module->fishes()) {
            // The address must match a fish's `url` exactly, and the first match wins.
            if (fish.childText("url") == url)
                return fish;
        }
    }
    return {};
}

void FishesScreens::showFish(const Xml& fish) {
    AppModel::backCaptured() = true;
    // The fish is stored before the switch, because the content screen reads it while building.
    AppModel::screenData() = fish;
    showScreen(CONTENT_SCREEN);
}

void FishesScreens::showMenu() {
    // `screenData` is left as it is, since the menu uses it to return to the last fish's category.
    AppModel::backCaptured() = false;
    showScreen(MAIN_MENU);
}

} // namespace zok

/*
 * Runs the top bar: each page's header data decides which parts slide into view and which wait
 * above the screen. The parts are built once, parked, and afterwards only moved and given new
 * data. App-wide menu and back events arrive here too, and back works through popup, exit, button
 * and fallback page in that order. The menu icon depends on both the bar and the over layer, so it
 * is picked again when either changes.
 */
#include "zok/view/ui/header/Header.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "quillaby/utils/structure/Utils.h"
#include "zok/view/ui/btns/ImageBtn.h"
#include "zok/view/ui/header/HeaderBackBtn.h"

namespace zok {
namespace {

constexpr double SLIDE_SECONDS = 0.4;
constexpr double DOUBLE_BACK_MS = 700;
constexpr std::string_view MENU = "OverMenu";

double parkedY() {
    // The extra quarter puts a part as tall as the header fully out of sight: with a height of 80
    // it waits at -100.
    return -1.25 * headerHeight();
}

void slide(DisplayObject& part, bool shown) {
    retween(part, SLIDE_SECONDS, {.y = shown ? 0 : parkedY()});
}

/// The `backURL` of the deepest page, else that of its parent, else the home page.
std::string backURL() {
    const quillaby::Chain chain = mainChain();
    for (const Entry& entry : {chain.last(), chain.at(chain.size() - 2)}) {
        if (entry && entry->isSet("backURL"))
            return entry->text("backURL").value();
    }
    return std::string(HOME_PAGE);
}

} // namespace

void Header::setData(const Xml& header) {
    // Stored first, because dataOf and the title read from it in the calls below.
    _data = header;
    // The bar goes first: the menu button picks its icon by it.
    setBgActive(quillaby::Utils::stringToBoolean(header.attribute("bg")));
    setBackActive(header.childText("backBtn").has_value());
    setMenuActive(header.childText("menu").has_value());
    setHelpActive(header.childText("help").has_value());
    setTitleActive(header.childText("title").has_value());
}

void Header::setTitle(std::string_view text) {
    // The text goes in before anything is measured, as the field's width grows with it and the
    // centring uses that width.
    _title->setText(text);
    _title->setVisible(true);
    retween(*_title, SLIDE_SECONDS, {.y = whole((headerHeight() - _title->height()) / 2)});
    centerAcross(*_title);
}

// Keeps the button's data and changes only the icon, which is dark over the bar or over anything
// on the over layer.
void Header::checkMenuBtn() {
    setMenuIcon(_menuBtn->data(), _bgActive || overLayerShowsSomething());
}

void Header::setBgActive(bool active) {
    if (std::exchange(_bgActive, active) != active)
        slide(*_bar, active);
}

void Header::setBackActive(bool active) {
    _backActive = active;
    slide(*_backBtn, active);
    // Refreshed even if the button was already shown, since the next page may lead back to another
    // url.
    if (active)
        _backBtn->setData(dataOf("backBtn"));
}

void Header::setMenuActive(bool active) {
    if (std::exchange(_menuActive, active) != active)
        slide(*_menuBtn, active);
    // Outside the change test, because the bar or the menu's data can differ between two pages
    // that both show the button.
    if (active)
        setMenuIcon(dataOf("menu"), _bgActive);
}

void Header::setHelpActive(bool active) {
    if (std::exchange(_helpActive, active) == active)
        return;
    slide(*_helpBtn, active);
    if (active)
        _helpBtn->setData(dataOf("help"));
}

void Header::setTitleActive(bool active) {
    if (active)
        return setTitle(Model::getWord(_data.childText("title")));
    // Runs when the slide has ended, so the old title stays readable on its way out.
    const auto clear = [this] {
        _title->setText("");
        _title->setVisible(false);
    };
    retween(*_title, 0.3, {.y = parkedY(), .onComplete = {this, clear}});
}

void Header::build() {
    // Also writes the height to AppModel, before the parts are laid out and parked.
    const double height = AppModel::headerHeight() = whole(units(80));
    _bar = add<Quad>(stageWidth(), height, AppModel::COLOR_BEIGE);
    _title = add<TextField>(0.6 * stageWidth(), 0.8 * height, "",
                            smallFont(unitsX(36), AppModel::COLOR_BROWN), TextFit::GrowWidth);
    _title->setTouchable(false);
    _backBtn = add<HeaderBackBtn>(height);

    _menuBtn = add<ImageBtn>(DataObject{{"texture", "headerMenuIcoWhite"}});
    _menuBtn->setScale(units(1));
    _menuBtn->setX(stageWidth() - _menuBtn->width());
    _helpBtn = add<ImageBtn>(DataObject{{"texture", "headerHelpIco"}});
    _helpBtn->setScale(units(1));
    _helpBtn->setX(_menuBtn->x() - _helpBtn->width());

    // The parts start out of sight, and the first header data slides in those it names.
    for (const auto& part : children())
        part->setY(parkedY());

    const auto onMenuTap = [this] {
        // Opened by a button that is sliding away, the menu would be left with nothing to close it.
        if (_menuActive)
            toggleMenu();
    };
    _menuBtn->addEventListener(Event::TRIGGERED, {this, onMenuTap});
    // This event toggles the menu whether or not the page shows a menu button; the test above
    // applies to the button alone.
    AppModel::addEventListener(AppModel::APP_MENU_CLICK, {this, &Header::toggleMenu});
    AppModel::addEventListener(AppModel::APP_BACK_CLICK, {this, &Header::onBack});
    Model::addEventListener(OVER_VIEW_CHANGED, {this, &Header::onOverViewChanged});
}

void Header::onBack() {
    // Anything on the over layer takes the back press for itself, so the page below stays.
    if (overLayerShowsSomething())
        return closeOver();
    if (mainChain().urlAt(0) == HOME_PAGE && homeReady) {
        const double now = platform::clock().elapsedMs();
        // Each press on the home page becomes the start of the next interval. After one at 5000
        // ms, a second at 5600 exits, while one at 5800 does not but lets another before 6500 do
        // so. A press that does not exit goes on to the steps below.
        if (now - std::exchange(_lastHomeBackMs, now) < DOUBLE_BACK_MS)
            return AppModel::exitApp();
    }

    // A visible back button is clicked as if tapped, so both ways lead to the same page. backURL
    // is asked only when followBackParameter returns false.
    if (_backActive)
        _backBtn->forceClick();
    else if (!followBackParameter())
        openPage(backURL());
}

void Header::onOverViewChanged() {
    // However a popup ends, the dark icon that went with it must not stay on a dark page.
    if (!overLayerShowsSomething())
        checkMenuBtn();
}

void Header::toggleMenu() {
    // The over layer's own state tells whether the menu is open, so no flag here can fall out of
    // step with it.
    openOver(Model::getViewState(OVER_LAYER).urlAt(0) == MENU ? "" : MENU);
    checkMenuBtn();
}

void Header::setMenuIcon(DataObject data, bool dark) {
    // The data comes by value, so only the texture is replaced and the other entries reach the
    // button unchanged.
    data.set("texture", dark ? "headerMenuIco" : "headerMenuIcoWhite");
    _menuBtn->setData(std::move(data));
}

DataObject Header::dataOf(std::string_view part) const {
    return quillaby::Utils::attributesAndNodes2Obj(_data.child(part));
}

} // namespace zok

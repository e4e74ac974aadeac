/*
 * Lays the main menu out from the top down: link bars, search band, and the accordion in the
 * height that is left. The first search slides the bars and the accordion away and lifts the band
 * to the top before the results appear. Later searches replace the results at once.
 */
#include "zok/view/pages/over/OverMenu.h"

#include "zok/view/pages/over/MenuBar.h"
#include "zok/view/pages/over/OverAccords.h"
#include "zok/view/pages/over/search/SearchResults.h"
#include "zok/view/pages/over/search/SearchView.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/header/Header.h"

namespace zok {
namespace {

constexpr Color PRESSED_COLOR = 0x8F8A8A;

double gap() {
    return whole(units(10));
}

// The first bar begins here, and so does the search band once the bars are gone.
double contentTop() {
    return headerHeight() + gap();
}

} // namespace

void OverMenu::init() {
    add<Quad>(stageWidth(), stageHeight(), AppModel::COLOR_BEIGE);

    double y = contentTop();
    for (const Xml& borderBtn : data()->xml("menuBtns").children("borderBtn")) {
        addButton(borderBtn, y);
        y = _buttons.back()->bottom();
    }

    _search = add<SearchView>();
    _search->setY(y);
    _search->addEventListener(SearchView::GOTO_SEARCH, {this, &OverMenu::onSearch});

    // The accordion's height is reckoned from the band's lower edge, so the band must have its
    // place by now.
    _accords =
        add<OverAccords>(data()->xml("accords"), base::toInt32(stageHeight() - _search->bottom() - gap()));
    _accords->setY(_search->bottom());

    slideIn();
    AppModel::overLayer()->header().checkMenuBtn();
}

void OverMenu::destroy() {
    // A search hit's page picks its menu icon while the beige menu still covers it.
    AppModel::overLayer()->header().checkMenuBtn();
    SlidingPanel::destroy();
}

void OverMenu::addButton(const Xml& borderBtn, double y) {
    const auto color = static_cast<Color>(base::toInt32(borderBtn.attribute("color").value_or("")));
    // The address is copied into the closure, because the tap comes long after the loop over the
    // elements has ended.
    const auto open = [url = borderBtn.attribute("url").value_or("")] { openBeneathMenu(url, 0.8); };
    const auto bar = menuBar({.height = whole(units(80)),
                              .skin = std::make_shared<Quad>(1, 1, color),
                              .pressedSkin = std::make_shared<Quad>(1, 1, PRESSED_COLOR),
                              .label = Model::getWord(borderBtn.attribute("caption")),
                              .icon = picture("borderBtnArrow")},
                             AppModel::COLOR_BEIGE, {this, open});
    bar->setY(y);
    addChild(bar);
    _buttons.push_back(bar);
}

void OverMenu::onSearch() {
    // The flag is set when the slide begins. A search during the slide therefore shows its results
    // at once, and the end of the slide puts a new list in their place, under the band's final
    // position.
    if (std::exchange(_menuHidden, true))
        showResults();
    else
        makeRoomForResults();
}

void OverMenu::makeRoomForResults() {
    slideAway(*_accords, 0.3, stageWidth(), Easing::EaseIn);
    for (const auto& bar : _buttons)
        slideAway(*bar, 0.3, stageWidth(), Easing::EaseIn);
    // The band sets off after 0.2 s and arrives at 0.6 s, while the bars are gone after 0.3 s, so
    // they hardly meet.
    juggler().tween(*_search, 0.4,
                    {.y = contentTop(),
                     .delay = 0.2,
                     .easing = Easing::EaseInOut,
                     .onComplete = {this, &OverMenu::showResults}});
}

void OverMenu::showResults() {
    if (_results)
        _results->destroy();
    _results = add<SearchResults>();
    _results->setPosition(0.05 * stageWidth(), _search->bottom());
    // The text is read only now, so whatever was typed during the slide counts too.
    _results->search(_search->text());
}

} // namespace zok

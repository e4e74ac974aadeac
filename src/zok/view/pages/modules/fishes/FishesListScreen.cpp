/*
 * Shows the category circles, the advice on the current category, and a sideways pager with one
 * list of fishes per category. A tap on a circle scrolls the pager through `setIndex`, and a swipe
 * moves it directly. When the pager comes to rest, `onPageReached` brings the ring and the advice
 * into line with the page. A selected row leaves as LIST_CLICK with the fish's element. The same
 * index stands for circle, page and advice text, so they must keep one order.
 */
#include "zok/view/pages/modules/fishes/FishesListScreen.h"

#include "base/Text.h"
#include "controls/List.h"
#include "zok/view/pages/modules/fishes/CirclesMenu.h"
#include "zok/view/pages/modules/fishes/ListBtnRenderer.h"

namespace zok {
namespace {

using controls::ScrollContainer;
using controls::ScrollOptions;
using controls::ScrollPolicy;

constexpr Color ADVICE_COLOR = 0xFAFAFA;
constexpr double SCROLL_SECONDS = 0.3;
constexpr double RETURN_DELAY = 0.1;

std::string titleOf(int category) {
    return Model::getWord(base::concat("FISHES_TITLE_", category));
}

std::string subtitleOf(int category) {
    return Model::getWord(base::concat("FISHES_SUBTITLE_", category));
}

// A fish without a name gets no row. Each row carries its fish's element, which the selection
// later hands on.
std::vector<controls::ListItem> namedFishes(const Xml& category) {
    std::vector<controls::ListItem> rows;
    for (const Xml& fish : category.children("item")) {
        if (std::string name = fish.child("name").text(); !name.empty())
            rows.push_back({std::move(name), fish});
    }
    return rows;
}

} // namespace

// `_pages` is made in `build`, so neither this nor `setIndex` may be called earlier.
int FishesListScreen::index() const {
    return _pages->pageIndex();
}

void FishesListScreen::setIndex(int index) {
    _pages->scrollToPage(index, SCROLL_SECONDS);
    // The advice changes at once, while the ring waits for `onPageReached`.
    showAdvice(index);
}

void FishesListScreen::build() {
    _circles = add<CirclesMenu>(_categories);
    _circles->setY(1.5 * headerHeight());
    _circles->addEventListener(CirclesMenu::SCROLL_CHANGE,
                               {this, [this](Event& event) { setIndex(event.dataAs<int>()); }});
    addAdvice();
    addPages();
    juggler().delayCall(RETURN_DELAY, {this, &FishesListScreen::returnToLastFish});
}

void FishesListScreen::addAdvice() {
    // The headings start with category 0, the first page. `addPages` takes its top edge from them
    // once, and `showAdvice` later changes the words without moving the lists.
    _title = addHeading(*this, titleOf(0), bigFont(unitsX(60), ADVICE_COLOR), _circles->bottom() + units(24));
    _subtitle =
        addHeading(*this, subtitleOf(0), arialFont(unitsX(30), ADVICE_COLOR), _title->bottom() + units(4));
}

void FishesListScreen::addPages() {
    const double top = whole(_subtitle->bottom() + units(40));
    _pages = add<ScrollContainer>(ScrollOptions{.bounds = {0, top, stageWidth(), stageHeight() - top},
                                                .layout = {.flow = controls::Flow::Horizontal},
                                                .vertical = ScrollPolicy::Off,
                                                .snapToPages = true});
    for (const Xml& category : _categories)
        addList(category);
    _pages->addEventListener(ScrollContainer::SCROLL_COMPLETE, {this, &FishesListScreen::onPageReached});
}

void FishesListScreen::addList(const Xml& category) {
    const ScrollOptions options{
        .bounds = _pages->localBounds(),
        .layout = {.gap = units(14), .padding = {.top = 3, .bottom = 50}, .hAlign = HAlign::Center},
        .horizontal = ScrollPolicy::Off};
    auto& list = *_pages->add<controls::List>(options, controls::rowsOf<ListBtnRenderer>());
    list.setItems(namedFishes(category));
    list.addEventListener(Event::CHANGE, {this, [this, &list] {
                                              // A change can also leave no row selected, and then
                                              // nothing is reported.
                                              if (const auto row = list.selectedRow())
                                                  dispatchEvent(LIST_CLICK, row->data().data);
                                          }});
}

void FishesListScreen::showAdvice(int index) {
    _title->setText(titleOf(index));
    _subtitle->setText(subtitleOf(index));
}

void FishesListScreen::onPageReached() {
    _circles->setIndex(index());
    showAdvice(index());
}

void FishesListScreen::returnToLastFish() {
    // The stored fish outlives its own screen, so a `categoryIndex` of 2 reopens the menu at the
    // third list. If no fish was shown yet, the first list stays.
    if (const auto category = AppModel::screenData().attribute("categoryIndex")) {
        setIndex(base::toInt32(*category));
        // The ring is set here directly and does not wait for the scroll to end.
        _circles->setIndex(base::toInt32(*category));
    }
}

} // namespace zok

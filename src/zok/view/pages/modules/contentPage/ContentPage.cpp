/*
 * Builds a scrolling column from the entry's `content` and handles the moves to its neighbours.
 * `showContent` settles the directions, the item table and the container, and then has `addItems`
 * fill it. A side swipe calls `movePrev` or `moveNext`, which here go through `moveTo` to
 * `throwTo`; that prepares the transition and opens the address.
 */
#include "zok/view/pages/modules/contentPage/ContentPage.h"

#include "zok/view/pages/modules/contentPage/items/AmountSlider.h"
#include "zok/view/pages/modules/contentPage/items/ExtraDescription.h"
#include "zok/view/pages/modules/contentPage/items/ItemButton.h"
#include "zok/view/pages/modules/contentPage/items/ItemComponents.h"
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"
#include "zok/view/pages/modules/contentPage/items/TextItems.h"
#include "zok/view/ui/controls/SwipeRule.h"

namespace zok {

using quillaby::StringUtils;

void ContentPage::init() {
    showContent();
    slideIn();
}

void ContentPage::showContent() {
    // Directions set beforehand win over the entry's own. This must come before `directionsFlag`
    // and `containerBounds`, which read them.
    if (!_directionsData && data()->flag("directions"))
        _directionsData = data()->xml("directions");
    initClasses();
    _contentData = data()->xml("content");

    // A `gap` that reads as 0 counts as not given, and `_gapDefault` is used.
    const int ownGap = base::toInt32(_contentData.attribute("gap").value_or(""));
    const double gap = units(ownGap != 0 ? ownGap : _gapDefault);
    _scrollContainer =
        add<AppScrollContainer>(controls::ScrollOptions{.bounds = containerBounds(),
                                                        .layout = {.flow = controls::Flow::Vertical,
                                                                   .gap = gap,
                                                                   .padding = {.top = gap, .bottom = gap},
                                                                   .hAlign = HAlign::Center,
                                                                   .vAlign = VAlign::Center}});
    if (directionsFlag("hMoves")) {
        _scrollContainer->setHorizontalScrollPolicy(controls::ScrollPolicy::On);
        followSideSwipes(
            *_scrollContainer, whileShown(), [this] { return movePrev(); }, [this] { return moveNext(); });
    }

    addItems(*_scrollContainer, _contentData, _itemsClasses);
    _scrollContainer->validate();
}

bool ContentPage::movePrev() {
    return moveTo("toRight", Anim::FROM_LEFT);
}

bool ContentPage::moveNext() {
    return moveTo("toLeft", Anim::FROM_RIGHT);
}

// The assignment replaces the whole table, so an override that adds or changes names must do so
// after calling this.
void ContentPage::initClasses() {
    _itemsClasses = {
        {"txt", itemClass<ItemTxt>()},
        {"header", itemClass<ItemHeader>()},
        {"title", itemClass<ItemHeader>()},
        {"plainText", itemClass<ItemTxtArial>()},
        {"plainArialText", itemClass<ItemTxtArial>()},
        {"separator", itemClass<ItemSeparator>()},
        {"ul", itemClass<ItemUl>()},
        {"copyTxt", itemClass<ItemCopyTxt>()},
        {"image", itemClass<ItemImage>()},
        {"button", itemClass<ItemButton>()},
        {"components", itemClass<ItemComponents>()},
        {"amountSlider", itemClass<AmountSlider>()},
        {"extraDescription", itemClass<ExtraDescription>()},
    };
}

void ContentPage::beginThrow() {
    transition().touchThrow = true;
    // Lets a subclass drop its arrow listeners, so that a second click cannot start another move
    // while the page leaves.
    clearArrowsHandler();
}

void ContentPage::throwTo(std::string_view address, std::string_view from) {
    beginThrow();
    transition().setFrom(from);
    openPage(address);
}

// An absent url, or one that reads as false, means that there is no neighbour on that side: the
// answer is false and the page stays as it was. The side names the direction of the movement, so
// the page under `toRight` comes in from the left.
bool ContentPage::moveTo(std::string_view side, std::string_view from) {
    const auto url = _directionsData.child(side).attribute("url");
    if (!url || !StringUtils::stringToBoolean(url))
        return false;
    throwTo(*url, from);
    return true;
}

bool ContentPage::directionsFlag(std::string_view name) const {
    return StringUtils::stringToBoolean(_directionsData.attribute(name));
}

// A size set by a subclass is used without its x, which is taken as 0. Otherwise the header's
// height is taken off once for the header and once more for the menu: a stage of 1000 with a
// header of 90 leaves 910, or 820 with `showMenu`.
Rect ContentPage::containerBounds() const {
    if (_containerSize)
        return {0, _containerSize->y, _containerSize->width, _containerSize->height};
    const int bars = directionsFlag("showMenu") ? 2 : 1;
    return {0, headerHeight(), stageWidth(), stageHeight() - bars * headerHeight()};
}

} // namespace zok

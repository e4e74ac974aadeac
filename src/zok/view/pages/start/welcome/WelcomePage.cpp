/*
 * Supplies the parts that the welcome steps are put together from. Texts, button data and
 * neighbours are read from the page's entry, so a step's content is set there. The swiped column
 * passes its gestures to swipeTo, which opens the neighbour that the entry names or reports that
 * there is none.
 */
#include "zok/view/pages/start/welcome/WelcomePage.h"

#include "quillaby/utils/structure/Utils.h"
#include "zok/view/ui/btns/TxtArrowSmallBtn.h"
#include "zok/view/ui/controls/SwipeRule.h"

namespace zok {

std::shared_ptr<TextField> WelcomePage::headline() const {
    return caption(Model::getWord(data()->text("txt")), bigFont(units(72), WHITE));
}

DataObject WelcomePage::buttonData(std::string_view element) const {
    return quillaby::Utils::attributesAndNodes2Obj(data()->xml(element));
}

std::shared_ptr<DisplayObject> WelcomePage::addSmallButton(std::string_view element, double bottom) {
    auto button = add<TxtArrowSmallBtn>(buttonData(element));
    centerAcross(*button);
    // The position is that of the upper edge, so the height comes off: a button 60 high with its
    // bottom at 900 is put at 840.
    button->setY(whole(bottom - button->height()));
    return button;
}

std::shared_ptr<DisplayObject> WelcomePage::addSkipButton() {
    return addSmallButton("skipBtn", stageHeight() - units(40));
}

void WelcomePage::addSwipedColumn(const Children& items, double gap, double height, SwipeAxis axis) {
    using controls::ScrollPolicy;
    // The swiped axis is switched On and the other left at Auto, since a swipe has to work even
    // when the items fit and leave nothing to scroll.
    const bool vertical = axis == SwipeAxis::Vertical;
    const auto column = add<AppScrollContainer>(
        controls::ScrollOptions{.bounds = {0, 0, stageWidth(), height},
                                .layout = {.flow = controls::Flow::Vertical,
                                           .gap = gap,
                                           .hAlign = HAlign::Center,
                                           .vAlign = VAlign::Center},
                                .horizontal = vertical ? ScrollPolicy::Auto : ScrollPolicy::On,
                                .vertical = vertical ? ScrollPolicy::On : ScrollPolicy::Auto});
    for (const auto& item : items)
        column->addChild(item);

    // The child's name is the side that the neighbour comes from. In a vertical column the next
    // step drops in from the top instead, while the previous one still enters from the left.
    const auto previous = [this] { return swipeTo("toLeft", Anim::FROM_LEFT); };
    const auto next = [this, vertical] {
        return swipeTo("toRight", vertical ? Anim::FROM_TOP : Anim::FROM_RIGHT);
    };
    // Mind the order of the callbacks: the vertical helper takes next first, the sideways one
    // previous first.
    if (vertical)
        followSwipes(*column, whileShown(), {true, stageHeight() / 9.6, next, previous});
    else
        followSideSwipes(*column, whileShown(), previous, next);
}

bool WelcomePage::swipeTo(std::string_view side, std::string_view from) {
    const auto url = data()->xml("directions").child(side).attribute("url");
    // The transition is changed only when there is a page to open, so a swipe towards nothing
    // leaves it as it was.
    if (url) {
        transition().touchThrow = true;
        openPage(url, from);
    }
    return url.has_value();
}

} // namespace zok

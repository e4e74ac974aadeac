/*
 * Builds a recipe's ingredients as one column: a grey bar, a yellow heading, then a check box for
 * each `component` child, labelled with its text. No tick is written back to the element, so the
 * boxes themselves hold the state.
 */
#include "zok/view/pages/modules/contentPage/items/ItemComponents.h"

#include "controls/CheckBox.h"

namespace zok {

void ItemComponents::build() {
    constexpr Color GREY = 0xD8D8D8;
    const double column = 0.8 * stageWidth();

    centerAcross(*add<Quad>(0.2 * stageWidth(), 4, GREY), column);
    const auto heading = add<TextField>(column, whole(units(50)), "Składniki",
                                        bigFont(whole(units(52)), AppModel::COLOR_YELLOW), TextFit::Shrink);
    heading->setY(whole(units(36)));

    double top = heading->bottom() + whole(units(8));
    for (const Xml& component : _element.children("component")) {
        const auto box =
            add<controls::CheckBox>(controls::ButtonOptions{.width = column,
                                                            .label = component.text(),
                                                            .format = arialFont(unitsX(26), GREY),
                                                            .icon = picture("checkBox"),
                                                            .selectedIcon = picture("checkBoxSelected"),
                                                            .gap = units(12)});
        box->setY(top);
        // The bottom is read after setY, since it depends on where the box now stands. The next
        // box starts units(4) below it.
        top = box->bottom() + whole(units(4));
    }
}

} // namespace zok

/*
 * Lays a check box and its help button side by side, and turns the box's clear icon red when
 * validation finds it unticked.
 */
#include "zok/view/ui/input/ConsentRow.h"

#include "controls/CheckBox.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {

ConsentRow::ConsentRow(std::string_view label, double width, Help help)
    : _box(add<controls::CheckBox>(controls::ButtonOptions{.width = whole(width),
                                                           .label = bindShortWords(label),
                                                           .format = format(),
                                                           .icon = picture("checkBox"),
                                                           .selectedIcon = picture("checkBoxSelected"),
                                                           .gap = units(10)})) {
    // The callback runs long after the constructor has returned, so it owns the help text.
    const auto explain = [help = std::move(help)] { showHelp(help.text, help.seconds, help.fontSize); };
    const auto helpButton = pictureButton("fruitsHelpBtn", {this, explain});
    helpButton->setX(_box->right());
    addChild(helpButton);

    // Read once before either child moves, as moving one could change the height that the other is
    // centred in.
    const double rowHeight = height();
    centerDown(*_box, rowHeight);
    centerDown(*helpButton, rowHeight);
}

bool ConsentRow::validate() {
    if (!_box->isSelected())
        _box->setIcon(picture("checkBoxRed"));
    return _box->isSelected();
}

} // namespace zok

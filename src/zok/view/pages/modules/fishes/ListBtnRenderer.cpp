/*
 * Passes a list row's data, label, selection and size on to the framed button that draws it.
 */
#include "zok/view/pages/modules/fishes/ListBtnRenderer.h"

#include "zok/view/Design.h"
#include "zok/view/ui/btns/BorderListBtn.h"

namespace zok {

ListBtnRenderer::ListBtnRenderer() : _button(add<BorderListBtn>("")) {
    _button->setPadding({.right = unitsX(40), .left = unitsX(40)});
}

void ListBtnRenderer::onDataChanged() {
    _button->data = data().data;
    _button->setLabel(data().label);
}

void ListBtnRenderer::onSelectedChanged() {
    _button->setSelected(isSelected());
}

base::Size ListBtnRenderer::measure() {
    // The height is fixed, so a long label does not make its row higher than the others.
    return {_button->width(), units(100)};
}

void ListBtnRenderer::layOut() {
    _button->setSize(size().width, size().height);
}

} // namespace zok

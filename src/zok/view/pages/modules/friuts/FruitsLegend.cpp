/*
 * Builds a brown panel with one row for each legend item, a colour swatch and its text, and a
 * cross that closes it.
 */
#include "zok/view/pages/modules/friuts/FruitsLegend.h"

#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void FruitsLegend::init() {
    add<Quad>(stageWidth(), 0.4 * stageHeight(), AppModel::COLOR_BROWN);
    // Rows are 70 units apart and 50 high, which leaves 20 between them.
    for (int row = 0; const Xml& item : data()->xml("legend").children("item"))
        addRow(item, whole(2.2 * headerHeight() + units(70) * row++));

    const auto cross = closeButton("newsCloseXIcoWhite", {this, closeOver});
    cross->setY(whole(headerHeight() + units(16)));
    addChild(cross);
    slideIn();
}

void FruitsLegend::addRow(const Xml& item, double top) {
    const double side = whole(units(50));
    const auto swatch = add<Image>(texture(item.attribute("colorTexture").value_or("")));
    swatch->setBounds({whole(0.08 * stageWidth()), top, side, side});

    // Measured from the swatch's left edge: 80 units less its width of 50 leave a gap of 30.
    const double left = swatch->x() + whole(units(80));
    add<TextField>(0.96 * stageWidth() - left, side, item.text(),
                   smallFont(units(36), AppModel::COLOR_BEIGE, HAlign::Left), TextFit::Shrink)
        ->setPosition(left, top);
}

} // namespace zok

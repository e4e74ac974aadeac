/*
 * Draws a search hit as two texts above a line, with a highlight behind them. New data changes
 * only the texts; measuring then stacks them, because their heights depend on the width, and
 * returns the size of the row.
 */
#include "zok/view/pages/over/search/ResultItemRenderer.h"

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"
#include "zok/view/pages/over/search/SearchItemData.h"

namespace zok {
namespace {

constexpr double LINE_THICKNESS = 2;

std::shared_ptr<TextField> rowText(Color color) {
    return paragraph(stageWidth(), "", smallFont(unitsX(36), color, HAlign::Left));
}

} // namespace

// Children are drawn in the order they are added. The highlight is added in the initialisers,
// before the texts, and so lies behind them.
ResultItemRenderer::ResultItemRenderer()
    : _highlight(add<Quad>(0, 0, 0xEAEAEA)),
      _title(rowText(AppModel::COLOR_BTNS)),
      _summary(rowText(0x4C4C4C)),
      _line(add<Quad>(0, LINE_THICKNESS, 0xC2C2C2)) {
    _highlight->setVisible(false);
    addChild(_title);
    addChild(_summary);
}

void ResultItemRenderer::onDataChanged() {
    // The cast throws if the row holds any other type.
    const auto& hit = std::any_cast<const SearchItemData&>(data().data);
    _title->setText(withDisplaySubscripts(hit.itemName));
    _summary->setText(withDisplaySubscripts(hit.string));
}

base::Size ResultItemRenderer::measure() {
    const double width = givenWidth().value_or(stageWidth());
    const double margin = whole(units(10));
    _title->setWidth(width);
    _title->setY(margin);
    _summary->setWidth(width);
    _summary->setY(_title->bottom());
    _line->setBounds({0, whole(_summary->bottom()) + margin, width, LINE_THICKNESS});
    // With a margin of 10 and the line at 100 it reaches from 5 to 95, half a margin short of the
    // line.
    _highlight->setBounds({0, margin / 2, width, _line->y() - margin});
    return {width, _line->bottom()};
}

} // namespace zok

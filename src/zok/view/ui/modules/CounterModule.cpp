/*
 * Stacks captions, a row of cells and an arrow under one large button. Subclasses add their
 * captions first, then call `prepareCounter`, which fixes the layout and schedules
 * `createCounter`; that in turn shows the cells and then adds the button, whose size depends on
 * the finished row.
 */
#include "zok/view/ui/modules/CounterModule.h"

#include "zok/view/Anim.h"
#include "zok/view/ui/btns/Buttons.h"

#include <algorithm>

namespace zok {
namespace {

/// A counter starts this share of the stage's height above the place that the page gives a module.
constexpr double LIFT = 0.03;
/// In pixels.
constexpr double CELL_GAP = 6;
// In design units.
constexpr double ROW_GAP = 10;
constexpr double ROOM_FOR_ARROW = 70;

} // namespace

std::shared_ptr<TextField> CounterModule::addCaption(std::string_view text, double size, double gap) {
    auto line =
        fittedLine(AppModel::hPrc * stageWidth(), text, bigFont(units(size), CounterItem::TEXT_COLOR));
    addCentered(*this, line, _captionsBottom + units(gap));
    _captionsBottom = line->bottom();
    return line;
}

void CounterModule::prepareCounter(const CounterItem& sampleCell) {
    // The lift comes before the fit, which measures its room from the module's y.
    setY(whole(y() - LIFT * stageHeight()));
    _row->setY(whole(_captionsBottom + units(ROW_GAP)));
    fitAboveBottomBar(_row->y() + sampleCell.height() + units(ROOM_FOR_ARROW));
    juggler().delayCall(AppModel::anim().showTime + 0.2, {this, &CounterModule::createCounter});
}

void CounterModule::showCells(Cells cells) {
    _row->disposeChildren();
    _cells = std::move(cells);
    // The index is a double as it also yields the fade delays: 0, 0.1, 0.2 and so on.
    for (double index = 0; const auto& cell : _cells) {
        cell->setX(index * (cell->width() + CELL_GAP));
        _row->addChild(cell);
        fadeIn(*cell, 0.5, 0.1 * index++);
    }
    // On a stage 1000 wide, a row of 1175 is scaled to 0.8; one of 940 or less keeps its size.
    _row->setScale(std::min(1.0, 0.94 * stageWidth() / _row->localBounds().width));
    centerAcross(*_row);
}

void CounterModule::addButtonAndArrow(double gap, double drop) {
    const auto cover =
        button({.width = localBounds().width + units(60), .height = _row->bottom() + units(100)},
               {this, &CounterModule::openUrl});
    addCentered(*this, cover, -units(30));

    const double restingY = whole(_row->bottom() + gap);
    const auto arrow = picture("welcomeArrow");
    // The arrow lies above the button, so it must let touches through.
    arrow->setTouchable(false);
    arrow->setAlpha(0);
    addCentered(*this, arrow, restingY - drop);
    juggler().tween(*arrow, 0.5, {.y = restingY, .alpha = 1, .delay = 0.3});
}

void CounterModule::openUrl() {
    openPage(data().get("url"), Anim::FROM_TOP);
}

} // namespace zok

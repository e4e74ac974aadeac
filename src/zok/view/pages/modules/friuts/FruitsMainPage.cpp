/*
 * Lays out the months as a grid of square buttons that fade in one after another, with a button
 * for the whole set below. init places the heading, forgets any remembered list position and
 * leaves the grid to a delayed call. addGrid sizes the squares by the room under the heading, and
 * the bottom of the last one places the button. Every button opens FruitsListPage, with or without
 * a month in the address.
 */
#include "zok/view/pages/modules/friuts/FruitsMainPage.h"

#include "base/Text.h"
#include "zok/view/pages/modules/friuts/MonthSquare.h"

#include <algorithm>
#include <cmath>

namespace zok {
namespace {

constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr double GAP = 2;
constexpr double GAPS_ACROSS = (COLUMNS - 1) * GAP;

// The smaller of two fits. If a unit is one pixel, a stage of 640 by 1000 with the heading ending
// at 200 allows 193 by width and 720 / 4 = 180 by height; the height wins, and less 10 the side is
// 170.
double squareSide(double headingBottom) {
    const double byWidth = whole((0.9 * stageWidth() + GAPS_ACROSS) / COLUMNS);
    const double byHeight = (stageHeight() - headingBottom - units(80)) / ROWS;
    return byHeight < byWidth ? whole(byHeight) - whole(units(10)) : byWidth;
}

/// Up and to the left, clear of the month's name.
std::shared_ptr<Image> monthPicture(std::string_view name, const base::Rect& square) {
    const double side = square.width;
    const auto image = picture(name);
    // Brings the picture to 0.62 of the square's height whatever its own size: one 200 high on a
    // square of 200 is scaled by 0.62 to 124. The lower bound of 1 keeps a picture without height
    // from dividing by zero.
    image->setScale(image->scaleX() * 0.62 * side / std::max(image->height(), 1.0));
    image->setPosition(square.x + whole(0.12 * side), square.y + whole(0.08 * side));
    return image;
}

base::Listener opener(const base::Owner& owner, std::string address) {
    return {owner, [address = std::move(address)] { openPage(address, Anim::FROM_RIGHT); }};
}

} // namespace

void FruitsMainPage::init() {
    const auto heading = addHeading(*this, data()->text("title").value_or(""),
                                    bigFont(units(52), AppModel::COLOR_BROWN), whole(1.2 * headerHeight()));
    // The button for all products opens the list without a month, and a remembered one would then
    // filter it.
    AppModel::fruitsUserData().reset();
    slideIn();
    // The callback shares ownership of the heading, so its bottom can still be read after the
    // delay.
    juggler().delayCall(0.2, {whileShown(), [this, heading] { addGrid(heading->bottom()); }});
}

void FruitsMainPage::addGrid(double headingBottom) {
    const double side = squareSide(headingBottom);
    // On a stage 640 wide, three squares of 170 and two gaps of 2 take 514, which leaves 63 on
    // either side.
    const double left = whole((stageWidth() - COLUMNS * side - GAPS_ACROSS) / 2);
    const double top = whole(headingBottom + units(30));

    // Above all the squares and not inside each, so that they are drawn in one call.
    const auto pictures = std::make_shared<Sprite>();
    // The pictures cover parts of the buttons, and touches have to pass through to these.
    pictures->setTouchable(false);

    // With no months in the data this stays the top of the grid, and the button moves up under the
    // heading.
    double bottom = top;
    for (int index = 0; const Xml& month : data()->xml("months").children("month")) {
        controls::ButtonOptions look = monthSquare(side, "monthBtnSkin", month.text(), 0.18 * side);
        look.pressedSkin = picture("monthBtnSkinMint");
        // The index is put in the address before it is counted up below, so the first month gets
        // monthnum=0, as monthFilterOfAddress expects.
        const auto square = button(
            std::move(look),
            opener(whileShown(), base::concat("FruitsListPage?month=", month.text(), "&monthnum=", index)));
        // The gaps alone hardly show against a light background.
        const auto edge = outline({side, side}, std::ceil(units(1)), AppModel::COLOR_BTNS);
        edge->setAlpha(0.3);
        square->addChild(edge);
        const int row = index / COLUMNS;
        // Filled row by row: index 4 lands in the second row and the second column.
        square->setPosition(left + index % COLUMNS * (side + GAP), top + row * (side + GAP));
        addChild(square);
        // Each square starts 0.06 after the one before, and its picture shares the same delay so
        // that both appear together.
        const double delay = 0.06 * index++;
        fadeIn(*square, 0.3, delay);
        if (const auto ico = month.attribute("ico")) {
            const auto image = monthPicture(*ico, {square->x(), square->y(), side, side});
            pictures->addChild(image);
            fadeIn(*image, 0.3, delay);
        }
        bottom = square->bottom();
    }
    // Added after the last square, which puts the pictures on top of them all.
    addChild(pictures);
    addShowAllButton(bottom + whole(units(10)));
}

void FruitsMainPage::addShowAllButton(double top) {
    const auto showAll = button({.height = whole(units(68)),
                                 .skin = std::make_shared<Quad>(1, 1, AppModel::COLOR_BTNS),
                                 .pressedSkin = picture("monthBtnSkinMint"),
                                 .label = "ZOBACZ WSZYSTKIE",
                                 .format = smallFont(units(40), WHITE),
                                 .pressedColor = AppModel::COLOR_BTNS,
                                 .padding = {.right = units(40), .left = units(40)}},
                                opener(whileShown(), "FruitsListPage"));
    centerAcross(*showAll);
    showAll->setY(top);
    addChild(showAll);
}

} // namespace zok

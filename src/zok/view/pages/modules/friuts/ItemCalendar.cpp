/*
 * Draws a product's calendar: a short rule, a heading and two rows of month squares coloured by
 * the product's data. All of that goes into one sheet that is flattened, while the help button
 * stays outside it and opens the legend. Positions run downwards, each part placed from the one
 * above it.
 */
#include "zok/view/pages/modules/friuts/ItemCalendar.h"

#include "zok/view/pages/modules/friuts/MonthSquare.h"

#include <algorithm>
#include <array>

namespace zok {
namespace {

constexpr std::array LABELS{"STY", "LUT", "MAR", "KWI", "MAJ",  "CZE",
                            "LIP", "SIE", "WRZ", "PAŹ", "LIST", "GRU"};
constexpr int COLUMNS = 6;
constexpr double GAP = 1;
constexpr double RULE_THICKNESS = 4;
constexpr Color RULE_COLOR = 0x868685;

// The values are compared as text. "1" and "2" share a colour, and they are the two that
// FruitsData takes as in season; an unknown or empty value gets the plain skin.
std::string_view skinOf(std::string_view value) {
    if (value == "0")
        return "monthBtnSkinGrey";
    if (value == "1" || value == "2")
        return "monthBtnSkinMint";
    return value == "3" ? "monthBtnSkinRed" : "monthBtnSkin";
}

std::shared_ptr<Sprite> squaresOf(const std::vector<Xml>& months, double width) {
    auto squares = std::make_shared<Sprite>();
    const double side = whole((width + 2) / COLUMNS);
    // The shorter list sets the end: months beyond the twelfth have no label and are left out, and
    // a calendar with fewer gets fewer squares.
    for (int index = 0; index < std::min(std::ssize(months), std::ssize(LABELS)); ++index) {
        // Index 7, "SIE", falls in the second row and the second column.
        const int row = index / COLUMNS;
        squares
            ->add<controls::Button>(
                monthSquare(side, skinOf(months[index].text()), LABELS[index], 0.32 * side))
            ->setPosition(index % COLUMNS * (side + GAP), row * (side + GAP));
    }
    return squares;
}

} // namespace

void ItemCalendar::build() {
    const double width = _width;
    const auto sheet = add<Sprite>();
    sheet->setTouchable(false);
    // An item is placed by its extent, so the empty room above the rule and beside it must count.
    sheet->add<Quad>(width, units(20))->setVisible(false);

    const auto rule = sheet->add<Quad>(0.1 * stageWidth(), RULE_THICKNESS, RULE_COLOR);
    centerAcross(*rule, width);
    rule->setY(whole(units(20)));

    const auto heading = caption("Okres występowania", bigFont(units(46), AppModel::COLOR_BROWN));
    centerAcross(*heading, width);
    heading->setY(whole(rule->y() + units(30)));
    sheet->addChild(heading);

    const auto squares = squaresOf(_calendar.children("month"), width);
    squares->setY(whole(heading->bottom() + units(30)));
    sheet->addChild(squares);
    // Flattening comes after the last child, since it fixes the look of the sheet as it is at that
    // moment.
    sheet->flatten();

    // Beside the flattened sheet, where it can still show that it is pressed.
    const auto help =
        pictureButton("fruitsHelpBtn", {this, [] { openOver("FruitsLegend"); }}, "fruitsHelpBtnHover");
    // The sheet stays at this sprite's origin, so the heading's coordinates hold here too. A
    // heading centred at 123 puts a button 40 high at 103.
    help->setPosition(whole(heading->right()), whole(heading->bounds().center().y - help->height() / 2));
    addChild(help);
}

} // namespace zok

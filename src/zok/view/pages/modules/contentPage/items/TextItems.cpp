/*
 * Builds the items that are mostly one wrapped paragraph of their element's text. The general
 * items pass their defaults for width, size or colour to helpers such as `widthOr`. The fish items
 * use fixed sizes, and the title and the framed text take their colour from
 * `AppModel::screenData`. The fish must therefore be stored there before they are built.
 */
#include "zok/view/pages/modules/contentPage/items/TextItems.h"

#include "base/Text.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

constexpr double TEXT_SHARE = 0.8;
constexpr double FISH_TEXT_SHARE = 0.88;

// The face is chosen by the design size, before `units` scales it, so it is the same on all
// screens. A size of 50 gives the big font, 36 the small one.
TextFormat displayFont(int designSize, Color color, HAlign align = HAlign::Center) {
    constexpr int LARGEST_SMALL_SIZE = 46;
    return (designSize > LARGEST_SMALL_SIZE ? bigFont : smallFont)(units(designSize), color, align);
}

// FishesData writes the colour as text such as 0x70daac. Without the attribute the result is
// white.
Color fishColor() {
    return static_cast<Color>(base::toInt32(AppModel::screenData().attribute("color").value_or("0xFFFFFF")));
}

void copy(const std::string& text) {
    if (platform::device().copyToClipboard(text))
        showMessage("COPY_SUCCESS", 3);
    else
        showMessage("COPY_FAIL", 2);
}

} // namespace

void ItemTxt::build() {
    addChild(paragraph(widthOr(TEXT_SHARE), bindShortWords(_element.text()),
                       displayFont(fontSizeOr(50), colorOr(WHITE))));
}

void ItemHeader::build() {
    addChild(paragraph(widthOr(TEXT_SHARE), withDisplaySubscripts(_element.text()),
                       displayFont(50, colorOr(WHITE))));
}

void ItemTxtArial::build() {
    // This face carries its subscript two in place of the micro sign.
    const std::string text = base::replaceAll(bindShortWords(_element.text()), "₂", "µ");
    addChild(paragraph(widthOr(TEXT_SHARE), text, arialFont(units(fontSizeOr(30)), colorOr(WHITE), align())));
}

void ItemTxtArialGrey::build() {
    addChild(paragraph(widthOr(TEXT_SHARE), bindShortWords(_element.text()),
                       arialFont(units(30), AppModel::COLOR_BROWN, align())));
}

void ItemHeaderGrey::build() {
    addChild(paragraph(widthOr(TEXT_SHARE), _element.text(), displayFont(66, AppModel::COLOR_BROWN)));
}

void ItemTitle::build() {
    addChild(paragraph(FISH_TEXT_SHARE * stageWidth(), _element.text(), displayFont(60, fishColor())));
}

void ItemPlainText::build() {
    addChild(
        paragraph(FISH_TEXT_SHARE * stageWidth(), bindShortWords(_element.text()), displayFont(36, WHITE)));
}

void ItemBorderPlainText::build() {
    const double inset = units(20);
    // The text is made first because the frame is sized from it, with one inset on each side. It
    // is added last, so that it lies over the frame.
    const auto text =
        paragraph(TEXT_SHARE * stageWidth(), bindShortWords(_element.text()), displayFont(36, fishColor()));
    text->setPosition(inset, inset);
    addChild(borderFrame("fishes_border_" + AppModel::screenData().attribute("category").value_or(""),
                         text->width() + 2 * inset, text->height() + 2 * inset));
    addChild(text);
}

void ItemUl::build() {
    // `top` is where the current row starts. The bullet sits units(12) below it, and the next row
    // starts units(10) below the bottom of this text, so a wrapped row pushes the later ones down.
    double top = 0;
    for (const Xml& row : _element.children("li")) {
        const auto bullet = picture("liDrop");
        bullet->setY(top + units(12));
        bullet->setTouchable(false);
        addChild(bullet);

        // The width is that of the text alone. The indent of units(20) for the bullet comes on top
        // of it.
        const auto text = paragraph(widthOr(TEXT_SHARE), row.text(),
                                    displayFont(fontSizeOr(24), colorOr(WHITE), HAlign::Left));
        text->setPosition(units(20), top);
        addChild(text);
        top = text->bottom() + units(10);
    }
}

void ItemSeparator::build() {
    add<Quad>(widthOr(0.1), 4, colorOr(0x868685));
}

void ItemCopyTxt::build() {
    // The label goes through `bindShortWords`, but the tap copies the element's own text, so
    // changes made for display do not reach the clipboard.
    const auto text = button({.width = widthOr(TEXT_SHARE),
                              .label = bindShortWords(_element.text()),
                              .format = bigFont(unitsX(48), AppModel::COLOR_YELLOW),
                              .pressedColor = 0xFFEC82},
                             {this, [this] { copy(_element.text()); }});
    // The negative offset lifts the text above the item's top edge.
    text->setY(-units(26));
    addChild(text);
}

} // namespace zok

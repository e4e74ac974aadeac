/*
 * Draws the skins of both buttons in their constructors, so the sizes follow the border
 * rectangle's width at that moment. The normal and pressed skins are the same drawing in two
 * colours, while the disabled download button is bare text of the same size, without a frame or an
 * arrow.
 */
#include "zok/view/pages/gifts/WallpaperButtons.h"

#include "zok/view/Design.h"

#include <numbers>

namespace zok {
namespace {

constexpr double DOWNLOAD_FRAME = 4;
constexpr double CLOSE_FRAME = 1;
constexpr Color DOWNLOAD_PRESSED = 0xCCCCCC;
constexpr Color CLOSE_PRESSED = 0x888888;

double shareOfWidth(double share) {
    return whole(share * AppModel::borderRect().width);
}

TextFormat captionFormat(Color color) {
    return smallFont(units(45), color);
}

} // namespace

GetWallpaperBtn::GetWallpaperBtn() {
    const double width = shareOfWidth(0.7);
    const double height = shareOfWidth(0.1);
    setOptions({.skin = getDefaultSkin(width, height, WHITE),
                .pressedSkin = getDefaultSkin(width, height, DOWNLOAD_PRESSED),
                .disabledSkin = std::make_shared<TextField>(width, height, Model::getWord("WALLPAPER_SAVED"),
                                                            captionFormat(WHITE), TextFit::Shrink)});
}

controls::Skin GetWallpaperBtn::getDefaultSkin(double width, double height, Color color) {
    auto face = outline({width, height}, DOWNLOAD_FRAME, color);
    const auto text = face->add<TextField>(0, height, "POBIERZ", captionFormat(color), TextFit::GrowWidth);
    const auto arrow = picture("borderBtnArrow");
    arrow->setColor(color);
    // With the pivot in its middle the arrow turns on the spot, and the position set below is that
    // of its middle.
    arrow->centerPivot();
    arrow->setRotation(std::numbers::pi / 2);
    face->addChild(arrow);

    // Counting the arrow twice leaves a gap of one arrow between it and the text. With a width of
    // 700, a text of 200 and an arrow of 50 the group is 300: the text runs from 200 to 400, and
    // the arrow from 450 to 500 with its middle at 475.
    const double groupWidth = text->width() + 2 * arrow->width();
    text->setX(whole((width - groupWidth) / 2));
    arrow->setPosition(text->x() + groupWidth - arrow->width() / 2, height / 2);
    return face;
}

CloseWallpaperViewBtn::CloseWallpaperViewBtn() {
    const double side = shareOfWidth(0.12);
    setOptions({.skin = getDefaultSkin(side, side, WHITE),
                .pressedSkin = getDefaultSkin(side, side, CLOSE_PRESSED),
                .icon = picture("gifts_wallpaper_close")});
}

controls::Skin CloseWallpaperViewBtn::getDefaultSkin(double width, double height, Color color) {
    return outline({width, height}, CLOSE_FRAME, color);
}

} // namespace zok

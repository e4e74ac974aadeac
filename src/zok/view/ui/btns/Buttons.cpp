/*
 * Builds frames and buttons from texture names. The frame helpers share one nine-slice routine,
 * and the button helpers end in button(), which connects the tap listener to "triggered". The
 * share helper stores a record in AppModel and then opens the popup.
 */
#include "zok/view/ui/btns/Buttons.h"

#include "controls/StretchedImage.h"
#include "zok/model/data/ShareData.h"

namespace zok {
namespace {

std::shared_ptr<Image> nineSlice(std::string_view name, const Rect& center, double width, double height) {
    auto frame = std::make_shared<controls::NineSliceImage>(texture(name), center);
    // A size is applied only when both sides are positive; with the default zeros the frame keeps
    // the size it was made with.
    if (width > 0 && height > 0)
        frame->setSize(width, height);
    return frame;
}

} // namespace

std::shared_ptr<Image> borderFrame(std::string_view name, double width, double height) {
    // The centre is a single pixel at 3, 3, so the 3 pixels before it on each axis keep their size
    // when the frame grows.
    return nineSlice(name, {3, 3, 1, 1}, width, height);
}

std::shared_ptr<Image> strokeFrame(std::string_view name, double width, double height) {
    return nineSlice(name, {6, 6, 20, 20}, width, height);
}

std::shared_ptr<Image> tiled(std::string_view name) {
    return std::make_shared<controls::TiledImage>(texture(name));
}

std::shared_ptr<controls::Button> button(controls::ButtonOptions options, base::Listener onTap) {
    auto made = std::make_shared<controls::Button>(std::move(options));
    made->addEventListener(Event::TRIGGERED, std::move(onTap));
    return made;
}

std::shared_ptr<controls::Button> pictureButton(std::string_view name, base::Listener onTap,
                                                std::string_view pressedName) {
    // An empty pressed name gives a null skin instead of a texture lookup with no name.
    return button(
        {.skin = picture(name), .pressedSkin = pressedName.empty() ? nullptr : picture(pressedName)},
        std::move(onTap));
}

std::shared_ptr<controls::Button> framedSquare(double side, controls::Skin icon, base::Listener onTap,
                                               controls::Skin pressedSkin) {
    return button({.width = side,
                   .height = side,
                   .skin = strokeFrame("newsStroke"),
                   .pressedSkin = std::move(pressedSkin),
                   .icon = std::move(icon)},
                  std::move(onTap));
}

std::shared_ptr<controls::Button> closeButton(std::string_view icon, base::Listener onTap) {
    const double side = whole(units(78));
    auto cross = framedSquare(side, picture(icon), std::move(onTap));
    // Both margins are 4% of the stage's width, so they match on any screen shape. On a stage 1000
    // wide with a side of 78, the button stands at 882, 40.
    cross->setPosition(0.96 * stageWidth() - side, 0.04 * stageWidth());
    return cross;
}

void openSharePopup(const ShareData& post) {
    // The record is a copy, so the caller's may be a temporary. It is stored before the popup is
    // asked for.
    AppModel::shareData() = std::make_shared<ShareData>(post);
    openOver("SharePopup");
}

} // namespace zok

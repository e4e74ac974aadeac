/*
 * Gives screens their measures, text formats, text fields, placing and tweens, taking the stage,
 * textures and juggler from objects that the whole app shares. The larger helpers build on the
 * small ones: addHeading uses paragraph and centerAcross, fittedLine starts from caption, and
 * slideAway ends in retween. Centring reads the object's size at the time of the call and does not
 * follow later changes, so text and scale have to be set first.
 */
#include "zok/view/Design.h"

#include "corvalune/utils/MMath.h"
#include "display/AssetManager.h"
#include "display/Stage.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/header/Header.h"

namespace zok {

double stageWidth() {
    return display::stage().stageWidth();
}

double stageHeight() {
    return display::stage().stageHeight();
}

Rect stageRect() {
    return display::stage().stageRect();
}

void setHeaderTitle(std::string_view text) {
    AppModel::overLayer()->header().setTitle(text);
}

display::Texture texture(std::string_view name) {
    return AppModel::assets()->getTexture(name);
}

std::shared_ptr<Image> picture(std::string_view name) {
    return std::make_shared<Image>(texture(name), units(1));
}

TextFormat bigFont(double size, Color color, HAlign align) {
    return {AppModel::FONT_BIG, size, color, align};
}

TextFormat smallFont(double size, Color color, HAlign align) {
    return {AppModel::FONT_SMALL, size, color, align};
}

TextFormat arialFont(double size, Color color, HAlign align) {
    return {AppModel::FONT_ARIAL_BIG, size, color, align};
}

TextFormat digitsFont(double size, Color color, HAlign align) {
    return {AppModel::FONT_DIGITS, size, color, align};
}

std::shared_ptr<TextField> caption(std::string_view text, TextFormat format) {
    return std::make_shared<TextField>(0, 0, text, std::move(format), TextFit::GrowBoth);
}

std::shared_ptr<TextField> paragraph(double width, std::string_view text, TextFormat format) {
    return std::make_shared<TextField>(width, 0, text, std::move(format), TextFit::GrowHeight);
}

// On a stage 640 pixels wide, the text wraps at 512 and its box starts at x = 64.
std::shared_ptr<TextField> addHeading(Sprite& parent, std::string_view text, TextFormat format, double top) {
    auto heading = paragraph(0.8 * stageWidth(), text, std::move(format));
    centerAcross(*heading);
    heading->setY(top);
    parent.addChild(heading);
    return heading;
}

std::shared_ptr<TextField> fittedLine(double width, std::string_view text, TextFormat format) {
    auto line = caption(text, std::move(format));
    // The fit changes before the width is set, because a GrowBoth box takes its size from the
    // text.
    line->setFit(TextFit::Shrink);
    line->setWidth(width);
    return line;
}

std::shared_ptr<Sprite> outline(base::Size box, double thickness, Color color) {
    auto frame = std::make_shared<Sprite>();
    // This transparent quad fills the box, so that touches between the bars hit the frame too.
    frame->add<Quad>(box.width, box.height, color, 0);
    frame->add<Quad>(box.width, thickness, color);
    frame->add<Quad>(box.width, thickness, color)->setY(box.height - thickness);
    // The side bars leave the corners to the top and bottom bars. In a box 50 high with a
    // thickness of 2, they are 46 high and start at 2.
    frame->add<Quad>(thickness, box.height - 2 * thickness, color)->setY(thickness);
    frame->add<Quad>(thickness, box.height - 2 * thickness, color)
        ->setPosition(box.width - thickness, thickness);
    return frame;
}

void centerAcross(DisplayObject& object, double width) {
    // A width of 641 and an object of 100 give 270.5, which is cut to 270.
    object.setX(whole((width - object.width()) / 2));
}

void centerDown(DisplayObject& object, double height) {
    object.setY(whole((height - object.height()) / 2));
}

void addCentered(Sprite& parent, const std::shared_ptr<DisplayObject>& object, double y) {
    // First, because some objects have their size only on the stage.
    parent.addChild(object);
    centerAcross(*object);
    object->setY(whole(y));
}

void cover(Image& image, const Rect& area) {
    corvalune::MMath::setInCenteredRectangle(image, image.localBounds(), area);
}

void fadeIn(DisplayObject& object, double seconds, double delay) {
    // The object is transparent from the call on, during the delay too. Unlike retween, this
    // leaves its other tweens running.
    object.setAlpha(0);
    juggler().tween(object, seconds, {.alpha = 1, .delay = delay});
}

void retween(DisplayObject& object, double seconds, display::Tween tween) {
    // This comes first, since afterwards it would remove the new tween as well.
    juggler().removeTweens(object);
    juggler().tween(object, seconds, std::move(tween));
}

void slideAway(DisplayObject& object, double seconds, double x, Easing easing) {
    // Touches are refused from the start, because the object stays on the stage until the slide
    // ends.
    object.setTouchable(false);
    retween(object, seconds, {.x = x, .easing = easing, .onComplete = {&object, &DisplayObject::dispose}});
}

} // namespace zok

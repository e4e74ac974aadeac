#pragma once

#include "base/Number.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "quillaby/utils/DataObject.h"
#include "zok/model/AppModel.h"
#include "zok/model/KJuggler.h"
#include "zok/model/Navigation.h"

/// The vocabulary that screens are described in. Layouts are drawn for 640 x 1136 design units.
namespace zok {

using base::Event;
using base::Point;
using base::Rect;
using base::Xml;
using display::Color;
using display::DisplayObject;
using display::Easing;
using display::HAlign;
using display::Image;
using display::Quad;
using display::Sprite;
using display::TextField;
using display::TextFit;
using display::TextFormat;
using display::Touch;
using display::TouchPhase;
using display::VAlign;
using display::WHITE;
using quillaby::DataObject;
using quillaby::Entry;

inline constexpr base::Size DESIGN_SIZE{640, 1136};

[[nodiscard]] double stageWidth();
[[nodiscard]] double stageHeight();
[[nodiscard]] Rect stageRect();
[[nodiscard]] inline double headerHeight() {
    return AppModel::headerHeight();
}

/// Design units in pixels, by the vertical view scale: the usual one.
[[nodiscard]] inline double units(double design) {
    return design * Model::viewScale().y;
}
/// The same by the horizontal view scale.
[[nodiscard]] inline double unitsX(double design) {
    return design * Model::viewScale().x;
}
/// Cut to whole pixels.
[[nodiscard]] inline double whole(double pixels) {
    return base::toInt32(pixels);
}

/// Shown as it is, until the next page brings its own.
void setHeaderTitle(std::string_view text);

/// The clock of every slide and delay.
[[nodiscard]] inline KJuggler& juggler() {
    return *AppModel::uiJuggler();
}

/// One of the app's own textures.
[[nodiscard]] display::Texture texture(std::string_view name);
/// That texture as a picture at the vertical view scale.
[[nodiscard]] std::shared_ptr<Image> picture(std::string_view name);

// The faces. Sizes are in pixels: `bigFont(units(60), WHITE)`.
[[nodiscard]] TextFormat bigFont(double size, Color color, HAlign align = HAlign::Center);
[[nodiscard]] TextFormat smallFont(double size, Color color, HAlign align = HAlign::Center);
[[nodiscard]] TextFormat arialFont(double size, Color color, HAlign align = HAlign::Center);
/// The counters' figures, which stand on one line and reach as high as the big face's capitals.
[[nodiscard]] TextFormat digitsFont(double size, Color color, HAlign align = HAlign::Center);

/// A text whose box is exactly as large as its lines.
[[nodiscard]] std::shared_ptr<TextField> caption(std::string_view text, TextFormat format);
/// A text that wraps in that width and grows downward.
[[nodiscard]] std::shared_ptr<TextField> paragraph(double width, std::string_view text, TextFormat format);
/// Adds such a text with its top there, in the middle four fifths of the stage's width.
std::shared_ptr<TextField> addHeading(Sprite& parent, std::string_view text, TextFormat format, double top);
/// One line in that width, whose letters shrink when it is too long.
[[nodiscard]] std::shared_ptr<TextField> fittedLine(double width, std::string_view text, TextFormat format);

/// Keeps one-letter words from ending a line of running text.
[[nodiscard]] inline std::string bindShortWords(std::string_view text) {
    return quillaby::StringUtils::moveOneLetterWordsToNewLine(text);
}

/// Four bars along the edges of a box, all of which takes touches.
[[nodiscard]] std::shared_ptr<Sprite> outline(base::Size box, double thickness, Color color);

/// Centres the object across the stage, or across that width.
void centerAcross(DisplayObject& object, double width = stageWidth());
/// Centres the object in that height.
void centerDown(DisplayObject& object, double height);
/// Adds the object to the parent, centred across the stage and with its top at `y`.
void addCentered(Sprite& parent, const std::shared_ptr<DisplayObject>& object, double y);
/// Scales a picture to cover the area, and centres it there.
void cover(Image& image, const Rect& area);

/// Makes the object transparent and then brings it back.
void fadeIn(DisplayObject& object, double seconds, double delay = 0);
/// A tween that takes over from whatever tweens the object has.
void retween(DisplayObject& object, double seconds, display::Tween tween);
/// Slides the object sideways to `x`, deaf to touches, and disposes of it there.
void slideAway(DisplayObject& object, double seconds, double x, Easing easing);

} // namespace zok

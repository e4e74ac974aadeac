#include "zok/view/ui/btns/ArrowCaption.h"

#include <algorithm>

namespace zok {
namespace {

constexpr double ARROW_GAP = 8;
/// The arrow's gap, and room on either side.
constexpr double SPARE_ROOM = 5 * ARROW_GAP;

} // namespace

double ArrowCaption::widthFor(std::string_view text, const TextFormat& format, const Image& arrow) {
    return caption(text, format)->width() + arrow.width() + SPARE_ROOM;
}

ArrowCaption::ArrowCaption(base::Size box, std::string_view text, TextFormat format,
                           std::shared_ptr<Image> arrow)
    : _box(box), _text(add<TextField>(0, box.height, "", std::move(format))), _arrow(std::move(arrow)) {
    setTouchable(false);
    addChild(_arrow);
    centerDown(*_arrow, box.height);
    setText(text);
}

void ArrowCaption::setText(std::string_view text) {
    _text->setFit(TextFit::GrowWidth);
    _text->setText(text);

    // Letters scale with the screen's height and boxes with its width, so a tall phone can run out of room.
    const double room = _box.width - _arrow->width() - SPARE_ROOM;
    // Never turned over, however little room there is.
    _text->setScale(std::clamp(room / _text->localBounds().width, 0.01, 1.0));

    _text->setX(whole((_box.width - _text->width() - _arrow->width() - ARROW_GAP) / 2));
    centerDown(*_text, _box.height);
    _arrow->setX(_text->right() + ARROW_GAP);
}

} // namespace zok

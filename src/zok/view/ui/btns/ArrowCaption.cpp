#include "zok/view/ui/btns/ArrowCaption.h"

namespace zok {
namespace {

constexpr double ARROW_GAP = 8;

} // namespace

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
    const double room = _box.width - _arrow->width() - 5 * ARROW_GAP;
    _text->setScale(std::min(1.0, room / _text->localBounds().width));

    _text->setX(whole((_box.width - _text->width() - _arrow->width() - ARROW_GAP) / 2));
    centerDown(*_text, _box.height);
    _arrow->setX(_text->right() + ARROW_GAP);
}

} // namespace zok

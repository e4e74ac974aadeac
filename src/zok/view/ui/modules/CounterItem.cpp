/*
 * Builds a cell from a translucent square, a value and an optional caption, and flashes the square
 * when a new value is set.
 */
#include "zok/view/ui/modules/CounterItem.h"

namespace zok {
namespace {

constexpr double RESTING_ALPHA = 0.3;
constexpr double FLASH_ALPHA = 0.5;

} // namespace

CounterItem::CounterItem(std::string_view caption, base::Size size)
    : _bg(add<Quad>(whole(units(size.width)), whole(units(size.height)), WHITE, RESTING_ALPHA)),
      _txt(add<TextField>(_bg->width(), _bg->height(), "0", digitsFont(units(60), TEXT_COLOR),
                          TextFit::Shrink)) {
    if (caption.empty())
        return;
    const auto label = paragraph(_bg->width(), caption, smallFont(units(26), TEXT_COLOR));
    label->setY(_bg->height());
    label->setAlpha(0.7);
    addChild(label);
}

void CounterItem::setStr(std::string_view value) {
    // The last value starts unset, so the first call flashes even if it sets the "0" already
    // shown.
    if (_lastValue == value)
        return;
    _lastValue = value;
    _txt->setText(value);
    _bg->setAlpha(FLASH_ALPHA);
    retween(*_bg, 0.3, {.alpha = RESTING_ALPHA});
}

void CounterItem::setTxt(std::shared_ptr<TextField> field) {
    // The old field is disposed here, so references got from `txt` before must not be used
    // afterwards.
    std::exchange(_txt, std::move(field))->dispose();
    addChild(_txt);
}

} // namespace zok

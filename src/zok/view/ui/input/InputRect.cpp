/*
 * Draws a framed underlay and, on request, lays a native input over it, whose focus events darken
 * or lighten the underlay.
 */
#include "zok/view/ui/input/InputRect.h"

namespace zok {
namespace {

constexpr double IDLE_ALPHA = 0.2;
constexpr double FOCUSED_ALPHA = 0.6;

} // namespace

InputRect::InputRect(Data given)
    : data(std::move(given)),
      _underlay(add<Quad>(data.inputSize.width, data.inputSize.height, display::BLACK, IDLE_ALPHA)) {
    addChild(outline(data.inputSize.size(), 4, WHITE));
}

void InputRect::showInput() {
    // The input is no child of this sprite, so its place comes from where the frame stands on the
    // stage at this moment.
    const Rect inside = stageBounds().inset(units(24));
    _input = std::make_unique<NativeInput>(
        Rect{whole(inside.x), whole(inside.y), whole(inside.width), whole(inside.height)},
        Model::getWord(data.inputTxt), unitsX(32), data.keyboardType);
    _input->addEventListener(controls::TextInput::FOCUS_IN,
                             {this, [this] { _underlay->setAlpha(FOCUSED_ALPHA); }});
    _input->addEventListener(controls::TextInput::FOCUS_OUT,
                             {this, [this] { _underlay->setAlpha(IDLE_ALPHA); }});
}

} // namespace zok

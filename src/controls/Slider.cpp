/*
 * Turns a finger's place along the slider into a value, and the value back into the thumb's place.
 * `grab` claims a touch, `follow` makes values of its movement and `release` gives it up;
 * `_touchId` is set for just that time and decides which skins show. A dragged value passes
 * through `setValue`, which refreshes the slider before it sends the change.
 */
#include "controls/Slider.h"

#include "display/Stage.h"

#include <algorithm>
#include <cmath>

namespace controls {

using display::TouchPhase;

// `_options` must stay declared before `_thumbLength`, whose initializer reads it. The thumb keeps
// the length that its normal skin has here.
Slider::Slider(SliderOptions options)
    : _options(std::move(options)),
      _thumbLength(_options.thumb.normal ? along(_options.thumb.normal->bounds().size()) : 0) {
    // The range is never inverted, which `std::clamp` in `setValue` requires.
    _options.maximum = std::fmax(_options.maximum, _options.minimum);
    _options.value = std::fmin(std::fmax(_options.value, _options.minimum), _options.maximum);
    for (const SliderSkin& part : {_options.minimumTrack, _options.maximumTrack, _options.thumb}) {
        addChild(part.normal);
        addChild(part.pressed);
    }
    setUseHandCursor(true);
    touched.connect({this, &Slider::onTouch});
    showState();
    resize(_options.width, _options.height);
}

// The maximum can be reached even when it is off the steps: from 0 to 100 in steps of 30, 99
// becomes 90 but 100 stays. NaN passes through the clamp and is then dropped, and an unchanged
// value sends nothing.
void Slider::setValue(double value) {
    if (_options.step > 0 && value < _options.maximum)
        value = _options.minimum + std::round((value - _options.minimum) / _options.step) * _options.step;
    value = std::clamp(value, _options.minimum, _options.maximum);
    if (std::isnan(value) || std::exchange(_options.value, value) == value)
        return;
    refresh();
    dispatchEvent(base::Event::CHANGE);
}

Slider::Tracks Slider::layOutTracks(Span thumb) const {
    const double center = thumb.start + thumb.length / 2;
    const Span before{0, center};
    const Span after{center, length() - center};
    return isVertical() ? Tracks{after, before} : Tracks{before, after};
}

void Slider::layOut() {
    const Tracks tracks = layOutTracks(thumbSpan());
    place(_options.thumb, thumbSpan(), false);
    place(_options.minimumTrack, tracks.minimum, _options.stretchTracks);
    place(_options.maximumTrack, tracks.maximum, _options.stretchTracks);
}

void Slider::onTouch(const display::Touch& touch) {
    if (touch.phase == TouchPhase::Began && !_touchId && isEnabled())
        grab(touch);
    else if (touch.id == _touchId && touch.phase == TouchPhase::Moved)
        follow(touch);
    else if (touch.id == _touchId && touch.isOver())
        release();
}

void Slider::grab(const display::Touch& touch) {
    if (!display::stage().touches().claim(touch.id, *this))
        return;
    _touchId = touch.id;
    const double grip = placeOf(touch) - thumbSpan().start;
    const bool isOnThumb = grip >= 0 && grip <= _thumbLength;
    // A finger on the thumb keeps its spot there, so the thumb does not jump; pressed elsewhere,
    // the thumb centres itself under the finger.
    _grip = isOnThumb ? grip : _thumbLength / 2;
    showState();
    dispatchEvent(BEGIN_INTERACTION);
    // A listener may have ended the touch already, for instance by disabling the slider.
    if (_touchId && !isOnThumb)
        follow(touch);
}

void Slider::follow(const display::Touch& touch) {
    // With a length of 220, a thumb of 20 and a grip of 10, a finger at 60 gives 50 / 200 = 0.25:
    // the value 25 between 0 and 100, or 75 when vertical.
    const double share = std::clamp((placeOf(touch) - _grip) / (length() - _thumbLength), 0.0, 1.0);
    setValue(std::lerp(_options.minimum, _options.maximum, isVertical() ? 1 - share : share));
}

// Called for a lifted finger, a change of the enabled state and removal alike; the exchange lets
// only the first call for a touch send the event.
void Slider::release() {
    if (!std::exchange(_touchId, std::nullopt))
        return;
    showState();
    dispatchEvent(END_INTERACTION);
}

void Slider::showState() {
    for (const SliderSkin& part : {_options.minimumTrack, _options.maximumTrack, _options.thumb}) {
        // A part with a single skin keeps it showing in both states.
        if (part.normal && part.pressed) {
            part.normal->setVisible(!_touchId);
            part.pressed->setVisible(_touchId.has_value());
        }
    }
}

void Slider::place(const SliderSkin& part, Span span, bool stretch) {
    for (const Skin& skin : {part.normal, part.pressed}) {
        if (!skin)
            continue;
        // Only the extent across the slider is taken from this; the one along it comes from the
        // span.
        const base::Size thick = stretch ? size() : skin->bounds().size();
        skin->setBounds(
            isVertical()
                ? base::Rect{(size().width - thick.width) / 2, span.start, thick.width, span.length}
                : base::Rect{span.start, (size().height - thick.height) / 2, span.length, thick.height});
    }
}

Slider::Span Slider::thumbSpan() const {
    const double range = _options.maximum - _options.minimum;
    // An empty range puts the thumb at the minimum instead of dividing by zero.
    const double share = range > 0 ? (value() - _options.minimum) / range : 0;
    return {(isVertical() ? 1 - share : share) * (length() - _thumbLength), _thumbLength};
}

double Slider::placeOf(const display::Touch& touch) const {
    const base::Point local = globalToLocal(touch.position);
    return isVertical() ? local.y : local.x;
}

} // namespace controls

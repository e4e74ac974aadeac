/*
 * Shows a label, an icon and one skin per state, and turns touches into events. Touches pass
 * through onTouch to the tap tracker, whose signals lead to showState and trigger. The skins and
 * icons stay children all the time, and a change of state only switches their visibility and the
 * label's colour. measure fits the label before it reads the label's size, and layOut then places
 * everything within the padding.
 */
#include "controls/Button.h"

#include <algorithm>
#include <array>

namespace controls {
namespace {

using display::TextFit;

std::array<Skin, 4> skinsOf(const ButtonOptions& options) {
    return {options.skin, options.pressedSkin, options.selectedSkin, options.disabledSkin};
}

std::array<Skin, 2> iconsOf(const ButtonOptions& options) {
    return {options.icon, options.selectedIcon};
}

/// From front to back.
std::array<Skin, 6> partsOf(const ButtonOptions& options) {
    return {options.icon,        options.selectedIcon, options.skin,
            options.pressedSkin, options.selectedSkin, options.disabledSkin};
}

/// Moves an object so that `shown`, a rectangle of it in its parent's coordinates, starts at that place.
void moveTo(display::DisplayObject& object, const base::Rect& shown, double x, double y) {
    object.setPosition(object.x() + x - shown.x, object.y() + y - shown.y);
}

} // namespace

Button::Button(ButtonOptions options) : _label(add<display::TextField>(0, 0, "", display::TextFormat{})) {
    setUseHandCursor(true);
    touched.connect({this, [this](const display::Touch& touch) {
                         if (isEnabled())
                             onTouch(touch);
                     }});
    _tap.pressedChanged.connect({this, &Button::showState});
    // Both onTouch and trigger are virtual, so a subclass's override is what runs.
    _tap.tapped.connect({this, &Button::trigger});
    setOptions(std::move(options));
}

void Button::setOptions(ButtonOptions options) {
    const ButtonOptions old = std::exchange(_options, std::move(options));
    // The skin's own size is read only when the skin is new. layOut stretches it, so reading it
    // again later would turn the stretched size into the button's minimum.
    if (_options.skin != old.skin)
        _skinSize = _options.skin ? _options.skin->bounds().size() : base::Size{};
    _label->setFormat(_options.format);
    _label->setText(_options.label);
    replaceParts(old);
    showState();
    // Takes the extents out of the options, so that setIcon, which passes a copy of them back in,
    // does not impose an old size again.
    resize(std::exchange(_options.width, std::nullopt), std::exchange(_options.height, std::nullopt));
}

void Button::setLabel(std::string label) {
    _options.label = std::move(label);
    _label->setText(_options.label);
    // An empty label also drops the gap beside the icon, so the icon may move.
    refresh();
}

void Button::setIcon(Skin icon) {
    ButtonOptions options = _options;
    options.icon = std::move(icon);
    setOptions(std::move(options));
}

void Button::setPadding(const Padding& padding) {
    _options.padding = padding;
    refresh();
}

void Button::setSelected(bool selected) {
    if (std::exchange(_selected, selected) == selected)
        return;
    // The new look is in place before listeners hear of the change. No new layout is needed, since
    // measure counts only `icon` and `skin`, whatever the state.
    showState();
    dispatchEvent(base::Event::CHANGE);
}

void Button::onTouch(const display::Touch& touch) {
    _tap.follow(touch);
}

void Button::trigger() {
    dispatchBubblingEvent(base::Event::TRIGGERED);
}

base::Size Button::measure() {
    fitLabel();
    const base::Rect text = _label->textBounds();
    const base::Size content =
        _options.padding.around({text.width + iconRoom(), std::max(text.height, iconSize().height)});
    // A label of 50 by 16 with an icon of 20 by 20 and a gap of 5 needs 75 by 20 without padding;
    // on a skin of 60 by 40 the button becomes 75 by 40.
    return {std::max(content.width, _skinSize.width), std::max(content.height, _skinSize.height)};
}

void Button::layOut() {
    // Hidden skins are stretched too, so showState can reveal any of them without a layout.
    for (const Skin& skin : skinsOf(_options)) {
        if (skin)
            skin->setSize(size().width, size().height);
    }

    const base::Rect room = _options.padding.inside(size());
    const base::Rect text = _label->transform().map(_label->textBounds());
    const double rowHeight = std::max(text.height, iconSize().height);
    // Label, gap and icon are aligned as one row: in a room of 100 from x 10, a text of 40 and an
    // icon room of 25 leave 35 spare, so centred they start at 27.5.
    const double left = room.x + leadOf(_options.hAlign, room.width - text.width - iconRoom());
    const double middle = room.y + leadOf(_options.vAlign, room.height - rowHeight) + rowHeight / 2;
    const bool iconLeads = _options.iconPosition == IconPosition::Left;
    moveTo(*_label, text, iconLeads ? left + iconRoom() : left, middle - text.height / 2);

    // The edge where the icon ends. In the example above it is 92.5, so an icon 20 wide starts at
    // 72.5, a gap of 5 after the text.
    const double right =
        _options.iconPosition == IconPosition::FarRight ? room.right() : left + text.width + iconRoom();
    for (const Skin& icon : iconsOf(_options)) {
        if (icon)
            moveTo(*icon, icon->bounds(), iconLeads ? left : right - icon->width(),
                   middle - icon->height() / 2);
    }
}

void Button::onEnabledChanged() {
    // A disabled button passes no touches on, so the tracker would not see this one end. It is
    // cancelled before showState asks isPressed.
    _tap.cancel();
    setUseHandCursor(isEnabled());
    showState();
}

void Button::onChildBoundsChanged(DisplayObject& child) {
    // Of the parts, only this icon's current size enters measure; the skin's was stored in
    // setOptions.
    if (&child == _options.icon.get())
        refresh();
}

void Button::replaceParts(const ButtonOptions& old) {
    const auto parts = partsOf(_options);
    for (const Skin& part : partsOf(old)) {
        if (part && std::ranges::find(parts, part) == parts.end())
            removeChild(*part);
    }
    // Each part goes in behind the one before, which turns the front-to-back list into the drawing
    // order and leaves the label in front.
    for (const Skin& part : parts)
        addChildAt(part, 0);
}

void Button::showState() {
    const Skin& icon = _selected && _options.selectedIcon ? _options.selectedIcon : _options.icon;
    for (const Skin& part : partsOf(_options)) {
        // Parts are compared by identity, so one object used for several states shows in each of
        // them.
        if (part)
            part->setVisible(part == icon || part == currentSkin());
    }
    const display::Color color = _options.format.color;
    _label->setColor(isPressed() ? _options.pressedColor.value_or(color) : color);
}

void Button::fitLabel() {
    // Undoes the fit of an earlier call first, so that the width compared below is that of the
    // unwrapped label.
    _label->setFit(TextFit::GrowBoth);
    if (!givenWidth())
        return;
    const base::Rect room = _options.padding.inside({*givenWidth() - iconRoom(), givenHeight().value_or(0)});
    if (_label->width() <= room.width)
        return;
    _label->setFit(givenHeight() ? TextFit::Shrink : TextFit::GrowHeight);
    _label->setSize(room.width, room.height);
}

// Disabled goes before pressed, and pressed before selected. A state without a skin falls through
// to the next, so a pressed, selected button without `pressedSkin` shows `selectedSkin`.
const Skin& Button::currentSkin() const {
    if (!isEnabled() && _options.disabledSkin)
        return _options.disabledSkin;
    if (isPressed() && _options.pressedSkin)
        return _options.pressedSkin;
    return _selected && _options.selectedSkin ? _options.selectedSkin : _options.skin;
}

base::Size Button::iconSize() const {
    return _options.icon ? _options.icon->bounds().size() : base::Size{};
}

double Button::iconRoom() const {
    return iconSize().width + (_options.icon && !_options.label.empty() ? _options.gap : 0);
}

} // namespace controls

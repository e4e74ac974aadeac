/*
 * Lays out an arrow and a caption over a transparent touch area, mirrored for the right side. The
 * data drives the state: setData fills the caption and shows or hides the button, and leave hides
 * it before opening the page.
 */
#include "zok/view/ui/btns/DirectionBtn.h"

#include "base/Text.h"

namespace zok {

DirectionBtn::DirectionBtn(double height, HAlign side, const char* font) {
    const auto area = add<Quad>(0.36 * stageWidth(), height, WHITE, 0);
    const auto arrow = add<Image>(texture("bottomMenuArrow"), unitsX(1));
    _caption = add<TextField>(0.4 * stageWidth(), height / 1.6, "",
                              TextFormat{font, unitsX(34), AppModel::COLOR_BTNS, side}, TextFit::Shrink);
    for (const auto& part : Children{arrow, _caption}) {
        part->setTouchable(false);
        centerDown(*part, height);
    }

    const double margin = unitsX(20);
    const double gap = unitsX(6);
    if (side == HAlign::Left) {
        arrow->setX(margin);
        _caption->setX(arrow->right() + gap);
    } else {
        setX(stageWidth() - area->width());
        // A negative scale flips the arrow about its origin, so its x is now its right edge, and
        // the caption has to take the left edge from the bounds.
        arrow->setScaleX(-arrow->scaleX());
        arrow->setX(area->width() - margin);
        _caption->setX(arrow->bounds().x - gap - _caption->width());
    }
    // Starts hidden. It also makes the first setData with data count as a change, which is what
    // connects the touch handlers.
    DirectionBtn::setEnabled(false);
}

void DirectionBtn::setData(std::optional<DataObject> data) {
    _data = std::move(data);
    _caption->setText(_data ? base::toUpper(_data->text("caption")) : "");
    setEnabled(_data.has_value());
}

void DirectionBtn::setEnabled(bool enabled) {
    AppBtn::setEnabled(enabled);
    setVisible(enabled);
}

void DirectionBtn::leave(std::string_view from) {
    // Disabling keeps _data, so the url can still be read on the next line.
    setEnabled(false);
    openPage(_data ? _data->get("url") : std::nullopt, from);
}

} // namespace zok

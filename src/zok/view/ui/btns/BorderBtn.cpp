#include "zok/view/ui/btns/BorderBtn.h"

#include "zok/model/data/ShareData.h"
#include "zok/view/ui/btns/ArrowCaption.h"
#include "zok/view/ui/btns/Buttons.h"

#include <algorithm>
#include <cmath>

namespace zok {
namespace {

/// The width is a share of the stage's; the others are design units.
struct Measures {
    double width;
    double captionWithIcon;
    double iconField;
    double captionAlone;
    double fontSize;
};

Measures measuresOf(std::string_view size) {
    if (size == "small")
        return {AppModel::hPrc, 70, 100, 100, 46};
    if (size == "little")
        return {0.5, 80, 80, 60, 32};
    if (size == "wide")
        return {0.84, 80, 80, 60, 32};
    return {AppModel::hPrc, 80, 120, 100, 46};
}

/// A `prc` keeps the button between these shares of the stage's width.
constexpr double NARROWEST_SHARE = 0.3;
constexpr double WIDEST_SHARE = 1;

} // namespace

std::string BorderBtn::label() const {
    return _caption ? _caption->text() : "";
}

void BorderBtn::setLabel(std::string_view text) {
    if (_caption)
        _caption->setText(text);
}

void BorderBtn::build() {
    const Measures measures = measuresOf(_data.text("size"));
    const bool black = _data.isSet("black");
    const bool hasIcon = _data.isSet("ico");
    const std::string caption = Model::getWord(_data.get("caption"));
    const TextFormat format = bigFont(units(measures.fontSize), black ? AppModel::COLOR_BROWN : WHITE);
    const auto arrow = picture(black ? "borderBtnArrowBlack" : "borderBtnArrow");
    double width = whole(measures.width * stageWidth());
    // Zero, a negative share and what is no number leave the width of the size. A share of its own never
    // leaves too little room for the caption, as long as the stage is wide enough.
    if (const double share = _data.number("prc"); share > 0) {
        width = whole(std::clamp(share, NARROWEST_SHARE, WIDEST_SHARE) * stageWidth());
        width = std::clamp(std::ceil(ArrowCaption::widthFor(caption, format, *arrow)), width, stageWidth());
    }
    const double iconField = hasIcon ? units(measures.iconField) : 0;
    const double captionHeight = units(hasIcon ? measures.captionWithIcon : measures.captionAlone);

    addChild(borderFrame(black ? "borderTextureBlack" : "borderTextureOver", width,
                         whole(iconField + captionHeight)));
    _caption = add<ArrowCaption>(base::Size{width, captionHeight}, caption, format, arrow);
    if (hasIcon) {
        const double closer = units(8);
        const auto icon = picture(_data.text("ico"));
        icon->setTouchable(false);
        centerAcross(*icon, width);
        icon->setY((iconField - icon->height()) / 2 + closer);
        _caption->setY(iconField - closer);
        addChild(icon);
    }

    if (_data.isSet("disable"))
        setAlpha(0.6);
    else
        initBtnEvents();
}

void BorderBtn::click() {
    if (_data.isSet("shareURL"))
        share();
    else if (_data.isSet("url"))
        openPage(_data.get("url"), _data.get("animFrom"));
    else
        dispatchEvent(Event::TRIGGERED);
}

void BorderBtn::share() const {
    ShareData post;
    post.title = _data.text("shareTitle");
    post.desc = _data.text("shareText");
    post.image = _data.get("shareImage");
    post.url = _data.get("shareURL");
    AppModel::shareURL() = {_data.text("shareURL"), post.desc};
    openSharePopup(post);
}

} // namespace zok

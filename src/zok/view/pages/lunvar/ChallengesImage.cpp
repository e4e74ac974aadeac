/*
 * Fits a challenge's picture to the stage and places the caption and the bar over it by offsets in
 * the picture's own pixels. `gotImg` must set the final scale before it calls `addTarget`, which
 * multiplies those offsets by it.
 */
#include "zok/view/pages/lunvar/ChallengesImage.h"

#include "base/Text.h"

#include "zok/view/pages/lunvar/ChallengeBar.h"
#include "zok/view/pages/lunvar/GroupFormat.h"

namespace zok {
namespace {

// In the picture's own pixels.
constexpr double CAPTION_TOP = 380;
constexpr double CAPTION_HEIGHT = 150;
constexpr double BAR_GAP = 10;

} // namespace

void ChallengesImage::checkImgData() {
    // The height needs the old width, so it comes first: 800 by 600 on a stage 400 wide becomes
    // 400 by 300. A width of 0 leaves the height alone instead of dividing by zero.
    if (_imgData.width > 0)
        _imgData.height *= stageWidth() / _imgData.width;
    _imgData.width = stageWidth();
}

void ChallengesImage::addPrelaoder() {
    addLoaderCircle(Rect{0, 0, stageWidth(), 0.38 * stageHeight()});
}

void ChallengesImage::gotImg() {
    const Rect natural = _img->localBounds();
    _img->setScale(stageWidth() / natural.width);
    // On a stage of 500 by 1000, a picture of 1000 by 2000 would be 1000 high, over the limit of
    // 700; it is scaled by 0.325 instead, to 325 by 650, and no longer fills the width.
    if (_img->height() > 0.7 * stageHeight()) {
        _img->setScale(0.65 * stageHeight() / natural.height);
        centerAcross(*_img);
    }
    addChild(_img);
    addTarget();
}

void ChallengesImage::addTarget() {
    const int target = base::toInt32(_element.parent().child("target").text());
    const double scale = _img->scaleX();

    const std::string caption =
        base::concat("jeśli ", groupDigits(target), " ", people(target), "\n",
                     pluralForm(target, "włączy", "włączą", "włączy"), " się do akcji");
    const auto text = add<TextField>(0.8 * stageWidth(), CAPTION_HEIGHT * scale, caption,
                                     bigFont(units(52), AppModel::COLOR_BEIGE), TextFit::Shrink);
    centerAcross(*text);
    text->setY(CAPTION_TOP * scale);
    add<ChallengeBar>(target)->setY(text->bottom() + BAR_GAP * scale);
}

} // namespace zok

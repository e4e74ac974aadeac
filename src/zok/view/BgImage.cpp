#include "zok/view/BgImage.h"

#include "base/Url.h"
#include "display/AssetManager.h"
#include "zok/view/Anim.h"
#include "zok/view/Design.h"

#include <algorithm>

namespace zok {
namespace {

constexpr double SHOW_DELAY = 0.3;
/// Marks a picture that is on its way out.
constexpr double LEAVING_ALPHA = 0.99;

} // namespace

void BgImage::hideOthers(const DisplayObject& picture) {
    if (_images.size() == 3)
        return;
    // A newer picture is still sliding in over this one; it is the one that the page wants.
    const auto arrived = std::ranges::find(_images, &picture, [](const auto& image) { return image.get(); });
    std::for_each(_images.begin(), arrived, [](const auto& image) { image->dispose(); });
    _images.erase(_images.begin(), arrived);
}

void BgImage::build() {
    setTouchable(false);
    AppModel::addEventListener(AppModel::BG_IMAGE_CHANGE, {this, &BgImage::onBgImageChange});
}

void BgImage::onBgImageChange() {
    if (AppModel::bgImage() == _bgImage)
        return;
    _bgImage = AppModel::bgImage();
    AppModel::assets()->purgeQueue();
    _showDelay.cancel();

    if (_bgImage.empty())
        slideOut();
    else if (AppModel::assets()->findOwnTexture(base::fileStem(_bgImage)))
        scheduleShow();
    else
        load();
}

void BgImage::load() {
    AppModel::assets()->enqueue(AppModel::bgImagePath(_bgImage));
    AppModel::assets()->loadQueue({_showDelay, [this](double share) {
                                       if (share == 1)
                                           scheduleShow();
                                   }});
}

void BgImage::scheduleShow() {
    juggler().delayCall(SHOW_DELAY, {_showDelay, [this] { show(); }});
}

void BgImage::show() {
    const display::Texture background = AppModel::assets()->findOwnTexture(base::fileStem(_bgImage));
    if (!background)
        return;

    // The frame slides, so the picture stays centred in it.
    const auto frame = add<Sprite>();
    frame->setClipRect(stageRect());
    const auto image = frame->add<Image>(background);
    image->setOpaque(true);
    cover(*image, stageRect());

    if (_images.empty())
        Model::hideAppPreloader();
    else
        AppModel::anim().showBgImage(*frame, {*frame, [this, &picture = *frame] { hideOthers(picture); }});
    _images.push_back(frame);
    dispatchEvent(BG_LOADED);
}

void BgImage::slideOut() {
    if (_images.empty() || _images.back()->alpha() < 1)
        return;
    _images.back()->setAlpha(LEAVING_ALPHA);
    AppModel::anim().hideBgImage(*_images.back());
}

} // namespace zok

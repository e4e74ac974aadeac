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
    const std::string replaced = std::exchange(_bgImage, AppModel::bgImage());
    AppModel::assets()->purgeQueue();
    _showDelay.cancel();
    // A background is large, and the picture that shows it keeps it until it has slid away.
    if (base::fileStem(replaced) != base::fileStem(_bgImage))
        AppModel::assets()->forget(base::fileStem(replaced));
    if (_bgImage.empty())
        return slideOut();

    _delayOver = false;
    juggler().delayCall(SHOW_DELAY, {_showDelay, [this] {
                                         _delayOver = true;
                                         showWhenReady();
                                     }});
    _loaded = static_cast<bool>(AppModel::assets()->findOwnTexture(base::fileStem(_bgImage)));
    if (!_loaded)
        load();
}

/// During the delay that a held picture waits too, so that one read again is shown as soon.
void BgImage::load() {
    AppModel::assets()->enqueue(AppModel::bgImagePath(_bgImage));
    AppModel::assets()->loadQueue({_showDelay, [this](double share) {
                                       if (share < 1)
                                           return;
                                       _loaded = true;
                                       showWhenReady();
                                   }});
}

void BgImage::showWhenReady() {
    if (_loaded && _delayOver)
        show();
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

/*
 * Draws a page from one picture file in two passes. init loads the thumbnail and slides the page
 * in when it is ready, and onShowAnim loads the full picture, which is added above the thumbnail.
 */
#include "zok/view/pages/ImgPage.h"

#include "base/Text.h"
#include "base/Url.h"
#include "corvalune/utils/MMath.h"
#include "display/AssetManager.h"

namespace zok {

using corvalune::MMath;

void ImgPage::init() {
    const std::string file = data()->text("screenImg").value_or("");
    // For tip.png this gives png, and the thumbnail is tip_thumb.png; with more dots, only the
    // part between the first two counts.
    const std::string_view extension = base::beforeFirst(base::afterFirst(file, "."), ".");
    load(base::concat(base::beforeFirst(file, "."), "_thumb.", extension),
         {whileShown(), [this] { slideIn(); }});
}

void ImgPage::onShowAnim() {
    load(data()->text("screenImg").value_or(""));
}

void ImgPage::load(const std::string& file, base::Callback<> onLoaded) {
    // The file name is copied because show runs after load has returned.
    const auto show = [this, file] {
        const display::Texture screen = AppModel::assets()->findOwnTexture(base::fileStem(file));
        if (!screen)
            return;
        const auto image = add<Image>(screen);
        image->setTouchable(false);
        MMath::setInCenteredRectangle(*image, image->localBounds(), stageRect(), MMath::Fit::Min);
    };
    AppModel::assets()->enqueue(AppModel::sceenImagePath(file));
    AppModel::assets()->loadQueue({this, [this, show, onLoaded = std::move(onLoaded)](double share) {
                                       if (share < 1)
                                           return;
                                       onLoaded();
                                       juggler().delayCall(0.15, {this, show});
                                   }});
}

} // namespace zok

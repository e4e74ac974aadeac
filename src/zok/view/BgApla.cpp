/*
 * Fades a black picture to the alpha that the app model asks for, and creates it only at the first
 * value other than 0.
 */
#include "zok/view/BgApla.h"

#include "zok/view/Design.h"

namespace zok {

void BgApla::build() {
    setTouchable(false);
    AppModel::addEventListener(AppModel::APLA_PRC_CHANGE, {this, &BgApla::onAplaPrcChange});
}

void BgApla::onAplaPrcChange() {
    const double darkness = AppModel::aplaPrc();
    if (!_image && darkness == 0)
        return;
    if (!_image) {
        _image = add<Image>(texture("bgBlackApla"));
        _image->setAlpha(0);
        cover(*_image, stageRect());
    }

    if (darkness > 0)
        _image->setVisible(true);
    // A new value replaces a fade under way. At alpha 0 the picture is hidden, until a darker
    // value shows it again.
    retween(*_image, 1,
            {.alpha = darkness,
             .delay = darkness > 0 ? 0.4 : 0.6,
             .onComplete = {this, [this] { _image->setVisible(_image->alpha() > 0); }}});
}

} // namespace zok

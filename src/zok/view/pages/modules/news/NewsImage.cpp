/*
 * Fits an item's picture into a box at the top of the stage and fades it in, with one placement
 * for certificates and another for news. It also supplies the built-in picture for an item without
 * an image.
 */
#include "zok/view/pages/modules/news/NewsImage.h"

#include "corvalune/utils/MMath.h"
#include "zok/view/pages/modules/news/NewsData.h"

namespace zok {
namespace {

using corvalune::MMath;

/// The height of the picture's box and the place of its lower edge, as shares of the stage height.
struct Placement {
    MMath::Fit fit;
    double height;
    double bottom;
};
constexpr Placement NEWS{MMath::Fit::Max, 0.4, 0.38};
constexpr Placement CERTIFICATE{MMath::Fit::Min, 0.26, 0.32};

} // namespace

void NewsImage::addPrelaoder() {
    addLoaderCircle(Rect{0, 0, stageWidth(), NEWS.bottom * stageHeight()});
}

void NewsImage::gotImg() {
    const std::string section = mainChain().nameAt(0);
    const Placement place = section == "Certificates" || section == "CertificatesList" ? CERTIFICATE : NEWS;
    MMath::setInCenteredRectangle(*_img, _img->localBounds(),
                                  {0, 0, stageWidth(), place.height * stageHeight()}, place.fit);
    // Replaces the y from the fit, so the lower edge is fixed whatever the height. On a stage 1000
    // high, a certificate's picture 200 high gets y = 120 and ends at 320.
    _img->setY(place.bottom * stageHeight() - _img->height());
    addChild(_img);
    fadeIn(*_img, 0.5);
}

Xml newsPictureOf(const quillaby::StructureObj& item) {
    const Xml image = item.xml(NewsData::CONTENT).child("image");
    return image ? image : ItemImage::appImage("news_def");
}

} // namespace zok

/*
 * Shows the picture of an element, at once if its texture is held, otherwise after a download.
 * `init` asks `prepare` which case applies. For a download it adds an invisible placeholder and a
 * loader circle, then `loadAfter` queues the address. When `progressHandler` sees a ratio of 1,
 * `assetsLoaded` puts the picture in and clears the two away. The delayed steps and the progress
 * callback run under `_showDc`, so `destroy` can call them off.
 */
#include "zok/view/pages/modules/contentPage/items/ItemImage.h"

#include "base/Text.h"
#include "base/Url.h"
#include "display/AssetManager.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <algorithm>

namespace zok {
namespace {

// A missing extent is read as empty text, and a negative one is raised to 0.
double declared(const Xml& sizeClass, std::string_view extent) {
    return std::max(base::toInt32(sizeClass.attribute(extent).value_or("")), 0) *
           AppModel::contentScaleFactor();
}

} // namespace

Xml ItemImage::appImage(std::string_view name) {
    return Xml::parse(base::concat("<image><appImage>", name, "</appImage></image>"));
}

// This may be called before there is a picture. The spacer then waits at 0, and `gotImg` moves it
// below the picture.
void ItemImage::addExtraPadding(double height) {
    _spacer = add<Quad>(2, height, WHITE, 0);
    _spacer->setY(_img ? _img->bottom() : 0);
}

void ItemImage::destroy() {
    // The queue belongs to the app's shared assets, so it is purged only while this item has a
    // load pending. The exchange also keeps a second call from purging it again.
    if (std::exchange(_loading, false))
        AppModel::assets()->purgeQueue();
    _showDc.cancel();
    disposeChildren();
}

void ItemImage::init() {
    if (!prepare())
        return;
    addPlaceholder({_imgData.width, _imgData.height});
    addPrelaoder();
    loadAfter(0.5); // The page slides in first.
}

bool ItemImage::prepare() {
    if (const auto name = _element.childText("appImage");
        name && quillaby::StringUtils::stringToBoolean(name)) {
        _imgData = {.name = *name, .fa = true};
        assetsLoaded();
        return false;
    }

    setTouchable(false);
    const Xml sizeClass = _element.child(AppModel::SIZES());
    const std::string url = sizeClass.text();
    _imgData = {declared(sizeClass, "width"), declared(sizeClass, "height"), url, base::fileStem(url)};
    checkImgData();
    // An address that yields no file name leaves nothing to load, so neither placeholder nor
    // loader circle is added.
    if (_imgData.name.empty())
        return false;
    if (!heldTexture())
        return true;
    assetsLoaded();
    return false;
}

void ItemImage::checkImgData() {
    capWidth(0.9 * stageWidth());
}

void ItemImage::addPrelaoder() {
    addLoaderCircle(Rect{0, 0, _imgData.width, _imgData.height});
}

void ItemImage::progressHandler(double ratio) {
    if (ratio < 1)
        return;
    _loading = false;
    juggler().delayCall(0.1, {_showDc, [this] { assetsLoaded(); }});
}

// If the texture is still not held after the load, the item stays without a picture, but the
// placeholder and loader circle go all the same.
void ItemImage::assetsLoaded() {
    if (display::Texture held = heldTexture()) {
        if (_img)
            _img->dispose();
        _img = std::make_shared<Image>(std::move(held));
        gotImg();
    }
    removeTraces();
}

void ItemImage::gotImg() {
    if (_imgData.fa)
        _img->setScale(units(1));
    else
        _img->setSize(_imgData.width, _imgData.height);
    // The spacer is moved after the sizing above, as the picture's bottom depends on it. The event
    // comes last, so listeners find the picture sized and added.
    if (_spacer)
        _spacer->setY(_img->bottom());
    addChild(_img);
    dispatchEvent(IMG_LOADED);
}

void ItemImage::removeTraces() {
    removeLoaderCircle();
    if (_placeholder)
        _placeholder->dispose();
}

void ItemImage::capWidth(double width) {
    // The exchange stores the new width and yields the old one for the ratio. At 800 by 600 with a
    // limit of 400, the height becomes 600 * 400 / 800 = 300.
    if (_imgData.width > width)
        _imgData.height *= width / std::exchange(_imgData.width, width);
}

void ItemImage::addPlaceholder(base::Size size) {
    _placeholder = add<Quad>(size.width, size.height, WHITE, 0);
}

void ItemImage::addLoaderCircle(std::optional<Rect> area) {
    _loaderCircle = add<LoaderCircle>(area);
}

void ItemImage::removeLoaderCircle() {
    if (_loaderCircle)
        _loaderCircle->destroy();
}

void ItemImage::loadAfter(double seconds) {
    _loading = true;
    juggler().delayCall(
        seconds,
        {_showDc, [this] {
             AppModel::assets()->enqueueUrl(_imgData.url);
             AppModel::assets()->loadQueue({_showDc, [this](double ratio) { progressHandler(ratio); }});
         }});
}

display::Texture ItemImage::heldTexture() const {
    // By its whole address: another picture may well have the same file name.
    return _imgData.fa ? texture(_imgData.name) : AppModel::assets()->findRemoteTexture(_imgData.url);
}

} // namespace zok

/*
 * Puts a launch picture on the screen while the app starts. build picks a file from the screen
 * size and orientation, reads it at once and hands the bytes to the decoder, whose result arrives
 * in show. On iOS it also turns auto-rotation off, and destroy gives the earlier setting back
 * before disposing of the sprite.
 */
#include "zok/view/LaunchImage.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "zok/view/Design.h"

namespace zok {
namespace {

using platform::File;
using platform::Orientation;

struct LaunchFile {
    File file;
    bool forPhone = false;
};

bool madeBy(std::string_view maker) {
    return base::contains(platform::device().info().manufacturer, maker);
}

LaunchFile launchFileFor(base::Size screen, Orientation orientation) {
    const bool portrait = orientation == Orientation::Default || orientation == Orientation::UpsideDown;
    const std::string tablet = portrait ? "Default-Portrait" : "Default-Landscape";
    if (screen == base::Size{1536, 2048})
        return {File::application(tablet + "@2x.png")};
    if (screen == base::Size{768, 1024})
        return {File::application(tablet + ".png")};
    if (screen.width == 640)
        return {File::application(screen.height == 1136 ? "Default-568h@2x.png" : "Default@2x.png"), true};
    if (screen.width == 320)
        return {File::application("Default.png"), true};
    return {AppModel::bgImagePath("bg_rys.jpg")};
}

} // namespace

void LaunchImage::destroy() {
    // Empty unless build got as far as the iOS lock, so a missing file or another platform leaves
    // the rotation setting untouched.
    if (_autoOrientation)
        platform::device().setAutoOrientation(*_autoOrientation);
    dispose();
}

void LaunchImage::build() {
    auto& device = platform::device();
    const auto [file, forPhone] = launchFileFor(device.info().screenResolution, device.orientation());
    platform::Bytes bytes = platform::files().readNow(file);
    if (!bytes)
        return base::log("no launch picture ", file.path);

    platform::pictures().decode(std::move(*bytes), {this, &LaunchImage::show});
    if (madeBy("iOS")) {
        _autoOrientation = device.autoOrientation();
        device.setAutoOrientation(platform::AutoOrientation::Off);
        if (forPhone)
            device.setOrientation(Orientation::Default);
    }
}

void LaunchImage::show(const std::shared_ptr<platform::Bitmap>& bitmap) {
    if (!bitmap)
        return;
    const auto image = add<Image>(display::Texture::fromBitmap(bitmap));
    image->setOpaque(true);
    const base::Size screen = platform::device().info().screenResolution;
    if (!madeBy("iOS"))
        cover(*image, madeBy("Windows") ? stageRect() : Rect{0, 0, screen.width, screen.height});
}

} // namespace zok

/*
 * Builds a grid cell from one of two faces, chosen by whether the texture is there, and lays the
 * download icon over its lower right corner.
 */
#include "zok/view/pages/modules/gifts/WallpaperBtn.h"

#include "zok/view/Design.h"

namespace zok {
namespace {

controls::ButtonOptions pictureFace(const display::Texture& thumbnail, double width) {
    // The second argument is a scale: a texture 200 wide in a cell 300 wide is drawn at 1.5. The
    // height follows, so cells can differ in height.
    return {.skin = std::make_shared<Image>(thumbnail, width / thumbnail.width())};
}

controls::ButtonOptions nameFace(std::string_view name, double width) {
    return {.width = width,
            .height = width,
            .skin = std::make_shared<Quad>(width, width, AppModel::COLOR_BTNS),
            .label = std::string(name),
            .format = smallFont(units(40), WHITE),
            .padding = controls::Padding::all(units(20))};
}

} // namespace

// The base is initialised before the members, so nameFace still reads desc before it is moved
// from.
WallpaperBtn::WallpaperBtn(int id, std::string desc, const display::Texture& thumbnail, std::string src,
                           double width)
    : Button(thumbnail ? pictureFace(thumbnail, width) : nameFace(desc, width)),
      id(id),
      desc(std::move(desc)),
      file(std::move(src)) {
    const auto icon = picture("gifts_wallpaper_download_ico");
    icon->setPosition(width - icon->width(), height() - icon->height());
    addChild(icon);
}

} // namespace zok

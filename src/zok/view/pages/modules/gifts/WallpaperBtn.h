#pragma once

#include "controls/Button.h"
#include "display/Texture.h"

namespace zok {

/// One cell of the wallpaper grid. Without a thumbnail it is a square that shows the wallpaper's name.
class WallpaperBtn final : public controls::Button {
public:
    WallpaperBtn(int id, std::string desc, const display::Texture& thumbnail, std::string src, double width);

    /// The wallpaper's index in its module.
    const int id;
    const std::string desc;
    /// The markup of its `image` element.
    const std::string file;
};

} // namespace zok

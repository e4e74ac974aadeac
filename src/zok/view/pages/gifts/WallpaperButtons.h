#pragma once

#include "controls/Button.h"

/// The two buttons that lie over a wallpaper's preview. Both take their size from the border rectangle.
namespace zok {

/// "POBIERZ". While it is disabled it says that the wallpaper was saved.
class GetWallpaperBtn final : public controls::Button {
public:
    GetWallpaperBtn();

private:
    [[nodiscard]] static controls::Skin getDefaultSkin(double width, double height, display::Color color);
};

/// A cross in a thin square frame.
class CloseWallpaperViewBtn final : public controls::Button {
public:
    CloseWallpaperViewBtn();

private:
    [[nodiscard]] static controls::Skin getDefaultSkin(double width, double height, display::Color color);
};

} // namespace zok

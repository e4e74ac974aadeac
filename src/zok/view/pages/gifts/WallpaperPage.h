#pragma once

#include "zok/view/pages/gifts/GiftModulePage.h"

namespace zok {

class GetWallpaperBtn;

/// Shows the wallpaper whose index is the address's `id` as it would fill the screen, and saves it to the
/// photo gallery. It stays invisible until it has the picture.
class WallpaperPage final : public GiftModulePage {
public:
    /// Gives up the picture that is on its way.
    void stop();

protected:
    void onData(const ModuleData& gifts) override;

private:
    void drawScreen();
    /// Shows the name, and loads the picture from the last of these addresses that has one.
    void update(std::string_view desc, std::vector<std::string> filePaths);
    void loadNextSize();
    void onLoaded(const std::string& address);
    void save();
    void addToGallery();
    void onSaveEnded(bool saved);

    /// The addresses that are still to be tried, the best one last.
    std::vector<std::string> _addresses;
    /// Where the picture of the size above the screen's comes from; its file is what the gallery gets.
    std::string _dueAddress;
    /// The page's own, so that the large picture and its file leave the memory with it.
    std::shared_ptr<display::AssetManager> _loader = AppModel::makeAssetManager();
    base::Scope _loading{&whileShown()};

    /// Shows a part of the picture.
    std::shared_ptr<Image> _preview;
    std::shared_ptr<TextField> _name;
    std::shared_ptr<GetWallpaperBtn> _download;
};

} // namespace zok

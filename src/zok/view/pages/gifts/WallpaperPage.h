#pragma once

#include "zok/view/pages/gifts/GiftModulePage.h"

namespace zok {

class GetWallpaperBtn;
class LoaderCircle;

/// Shows the wallpaper whose index is the address's `id` as it would fill the screen, and saves it to the
/// photo gallery. It stays invisible until it has a picture: a smaller size that is on the device shows at
/// once, with the loading indicator, until the size above the screen's, the one that is saved, has arrived.
class WallpaperPage final : public GiftModulePage {
public:
    /// Gives up the picture that is on its way.
    void stop();

protected:
    void onData(const ModuleData& gifts) override;

private:
    void drawScreen();
    /// Shows the name, and loads the picture from the last of these addresses, showing the best of the others
    /// that is on the device meanwhile.
    void update(std::string_view desc, std::vector<std::string> filePaths);
    void loadDue();
    void loadStandIn();
    /// When nothing shows and nothing is on its way, downloads the next smaller size.
    void fallBackWhenNothingShows();
    void loadNextSize();
    void onDueLoaded();
    /// False when that picture has not arrived.
    bool show(const std::string& address);
    void spinWhileDueLoads();
    void save();
    void addToGallery();
    void onSaveEnded(bool saved);

    /// The smaller sizes, which are still to be tried when the due one fails, the best one last.
    std::vector<std::string> _addresses;
    /// Where the picture of the size above the screen's comes from; its file is what the gallery gets.
    std::string _dueAddress;
    /// Where the picture shown comes from; empty while none is.
    std::string _shown;
    bool _dueLoading = false;
    bool _standInLoading = false;
    /// The user has asked to save before the due picture was there.
    bool _saveWanted = false;
    /// The page's own, so that the large picture and its file leave the memory with it.
    std::shared_ptr<display::AssetManager> _loader = AppModel::makeAssetManager();
    base::Scope _loading{&whileShown()};

    /// Shows a part of the picture.
    std::shared_ptr<Image> _preview;
    std::shared_ptr<TextField> _name;
    std::shared_ptr<GetWallpaperBtn> _download;
    /// Spins over a smaller picture until the due one is there.
    std::shared_ptr<LoaderCircle> _indicator;
};

} // namespace zok

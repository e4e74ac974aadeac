#include "zok/view/pages/gifts/WallpaperPage.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Url.h"
#include "display/AssetManager.h"
#include "display/WholePicture.h"
#include "platform/Platform.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/pages/gifts/WallpaperButtons.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/header/Header.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

#include <algorithm>
#include <ranges>

namespace zok {
namespace {

/// None when the address's `id` is not the index of an item.
Xml requestedItem(const Xml& document) {
    const std::vector<Xml> items = document.descendants("item");
    const double index = base::toNumber(mainParameters().get("id").value_or("undefined"));
    return index >= 0 && index < static_cast<double>(items.size()) ? items[base::toInt32(index)] : Xml();
}

/// From the smallest size up to the one above the screen's own. The smaller ones come with the app, so they
/// stand in for the preview while the best one is on its way, or when it cannot be downloaded; only the best
/// one is saved.
std::vector<std::string> pictureAddresses(const Xml& item) {
    const Xml image = item.child("content").child("image");
    std::vector<std::string> addresses{image.child("sd").text(), image.child("md").text()};
    if (AppModel::SIZES() == "md")
        addresses.push_back(image.child("hd").text());
    return addresses;
}

/// "zok-" and the stem of the picture's own file name, with the extension of what the file holds:
/// "zok-zubr-o-swicie.jpg". The gallery adds "-2" when it has that one.
std::string galleryName(std::string_view address, std::string_view file) {
    const std::string_view extension =
        display::fileExtension(display::wholePictureFormat(file).value_or(display::PictureFormat::Jpeg));
    const std::string stem = base::fileStem(base::fileNameOf(address).value_or(""));
    const std::string name = base::concat("zok-", stem, extension);
    return !stem.empty() && base::isPlainFileName(name) ? name : base::concat("zok", extension);
}

/// The largest central part of a picture that has the screen's proportions.
display::Texture cropToScreen(const display::Texture& wallpaper) {
    const double scale = std::max(stageWidth() / wallpaper.width(), stageHeight() / wallpaper.height());
    const double width = stageWidth() / scale;
    const double height = stageHeight() / scale;
    return wallpaper.subTexture(
        {(wallpaper.width() - width) / 2, (wallpaper.height() - height) / 2, width, height});
}

} // namespace

void WallpaperPage::onData(const ModuleData& gifts) {
    const Xml item = requestedItem(gifts.xml());
    if (!item)
        return reportNoContent();
    drawScreen();
    update(item.child("name").text(), pictureAddresses(item));
}

void WallpaperPage::drawScreen() {
    const Rect inside = AppModel::borderRect();
    const double border = AppModel::border();

    add<Quad>(stageWidth(), stageHeight(), AppModel::COLOR_BEIGE);
    add<Quad>(inside.width, inside.height, WHITE)->setPosition(inside.x, inside.y);
    _preview = add<Image>(display::Texture());

    _download = add<GetWallpaperBtn>();
    centerAcross(*_download);
    _download->setY(whole(0.85 * inside.height));
    _download->addEventListener(Event::TRIGGERED, {this, &WallpaperPage::save});

    _name = paragraph(inside.width - 2 * border, "", bigFont(units(80), WHITE));
    _name->setX(2 * border);
    _name->setTouchable(false);
    addChild(_name);

    const auto close = add<CloseWallpaperViewBtn>();
    close->setPosition(inside.right() - close->width(), inside.y);
    close->addEventListener(Event::TRIGGERED, {this, [] { openPage("Gifts"); }});
}

void WallpaperPage::update(std::string_view desc, std::vector<std::string> filePaths) {
    _name->setText(desc);
    _name->setY(_download->y() - AppModel::border() - _name->height());
    _download->setEnabled(false);
    _preview->setVisible(false);

    stop();
    _loader->keepRemoteFiles();
    _shown.clear();
    _addresses = std::move(filePaths);
    if (_addresses.empty())
        return reportNoContent();
    _dueAddress = std::move(_addresses.back());
    _addresses.pop_back();
    loadStandIn();
    loadDue();
}

void WallpaperPage::stop() {
    _loading.cancel();
    _loader->purgeQueue();
    _dueLoading = _standInLoading = _saveWanted = false;
}

void WallpaperPage::loadDue() {
    _dueLoading = true;
    spinWhileDueLoads();
    _loader->enqueueUrl(_dueAddress);
    _loader->loadQueue({_loading, [this] { onDueLoaded(); }});
}

/// On a slow line the due picture may take half a minute, while a smaller one lies on the device.
void WallpaperPage::loadStandIn() {
    if (_loader->isOnDevice(_dueAddress))
        return;
    const auto onDevice =
        std::ranges::find_if(_addresses | std::views::reverse, [this](const std::string& address) {
            return !address.empty() && _loader->isOnDevice(address);
        });
    if (onDevice == _addresses.rend())
        return;
    _standInLoading = true;
    _loader->enqueueUrl(*onDevice);
    _loader->loadQueue({_loading, [this, address = *onDevice] {
                            _standInLoading = false;
                            if (_shown != _dueAddress)
                                show(address);
                            fallBackWhenNothingShows();
                        }});
}

void WallpaperPage::onDueLoaded() {
    _dueLoading = false;
    if (const auto indicator = std::exchange(_indicator, nullptr))
        indicator->hide();
    const bool arrived = show(_dueAddress);
    if (std::exchange(_saveWanted, false)) {
        if (arrived)
            return addToGallery();
        base::log("Cannot download the wallpaper ", _dueAddress);
        onSaveEnded(false);
    }
    fallBackWhenNothingShows();
}

void WallpaperPage::fallBackWhenNothingShows() {
    if (_shown.empty() && !_dueLoading && !_standInLoading)
        loadNextSize();
}

void WallpaperPage::loadNextSize() {
    if (_addresses.empty())
        return reportNoContent();
    const std::string address = std::move(_addresses.back());
    _addresses.pop_back();
    _loader->enqueueUrl(address);
    _loader->loadQueue({_loading, [this, address] {
                            if (!show(address))
                                loadNextSize();
                        }});
}

bool WallpaperPage::show(const std::string& address) {
    const display::Texture wallpaper = _loader->findRemoteTexture(address);
    if (!wallpaper || !_loader->findRemoteFile(address))
        return false;
    _preview->setTexture(cropToScreen(wallpaper));
    _preview->setBounds(AppModel::borderRect());
    if (!std::exchange(_shown, address).empty())
        return true;
    _preview->setVisible(true);
    _download->setEnabled(true);
    spinWhileDueLoads();
    // The close button is the way out from here on, and the arrow would lie across the frame.
    AppModel::overLayer()->header().setBackActive(false);
    reveal();
    return true;
}

/// Only over a picture: a page that shows none is not on screen yet.
void WallpaperPage::spinWhileDueLoads() {
    if (_dueLoading && !_shown.empty() && !_indicator)
        _indicator = add<LoaderCircle>();
}

void WallpaperPage::save() {
    if (!platform::pictures().canAddToGallery())
        return;
    // A second tap would save a second copy. Disabling the button would say "saved" too early.
    _download->setTouchable(false);
    if (_loader->findRemoteFile(_dueAddress))
        return addToGallery();
    // A smaller picture stands in for the preview; the gallery gets the size that the screen asks for, once
    // it is there, or nothing, as when any download fails.
    _saveWanted = true;
    if (!_dueLoading)
        loadDue();
}

void WallpaperPage::addToGallery() {
    const base::Callback<bool> tellPage{whileShown(), [this](bool saved) { onSaveEnded(saved); }};
    const auto finish = [tellPage](bool saved) {
        if (saved)
            AppModel::appData()->spendBonus();
        tellPage(saved);
    };
    const std::string& file = *_loader->findRemoteFile(_dueAddress);
    platform::pictures().addToGallery(galleryName(_dueAddress, file), file, {AppModel::owner(), finish});
}

void WallpaperPage::onSaveEnded(bool saved) {
    _download->setTouchable(true);
    if (!saved)
        return;
    _download->setEnabled(false);
    openPage("MainPage?showmessage=WALLPAPER_SAVED");
}

} // namespace zok

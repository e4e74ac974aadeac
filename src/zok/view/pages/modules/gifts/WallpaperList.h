#pragma once

#include "zok/view/pages/modules/gifts/GiftsList.h"

namespace zok {

class LoaderCircle;

/// The wallpapers' thumbnails, two by two. A tap opens the preview.
class WallpaperList final : public GiftsList {
public:
    using GiftsList::GiftsList;

    void destroy() override;

protected:
    void addBtns(const Xml& document) override;

private:
    /// False when every thumbnail is at hand already.
    [[nodiscard]] bool enqueueThumbnails() const;
    void onProgress(double share);
    void buildGrid();

    std::vector<Xml> _items;
    std::shared_ptr<LoaderCircle> _loader;
};

} // namespace zok

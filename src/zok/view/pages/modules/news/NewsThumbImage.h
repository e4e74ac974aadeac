#pragma once

#include "zok/view/pages/modules/contentPage/items/ItemImage.h"

namespace zok {

/// The picture in a cell of the certificates' grid. It loads only when it is told to.
class NewsThumbImage final : public ItemImage {
public:
    static constexpr std::string_view GOT_IMG = "gotImg";
    static constexpr std::string_view NO_IMG = "noImg";

    /// Without a cell it is as large as a small icon.
    explicit NewsThumbImage(Xml element, std::optional<base::Size> cell = std::nullopt)
        : ItemImage(std::move(element)), _cell(cell) {}

    /// One of the two events follows, also when there is nothing left to load.
    void loadStart();

protected:
    void init() override;
    void checkImgData() override;
    void addPrelaoder() override;
    void assetsLoaded() override;
    void gotImg() override;
    /// The placeholder stays, and keeps the cell's size.
    void removeTraces() override { removeLoaderCircle(); }

private:
    [[nodiscard]] base::Size room() const {
        return _cell.value_or(base::Size{_imgData.width, _imgData.height});
    }
    void announce() { dispatchEvent(_img ? GOT_IMG : NO_IMG); }

    std::optional<base::Size> _cell;
    bool _needsLoading = false;
};

} // namespace zok

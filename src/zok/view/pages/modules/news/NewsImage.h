#pragma once

#include "zok/view/pages/modules/contentPage/items/ItemImage.h"

namespace zok {

/// The picture at the top of a news item, which it covers, or of a certificate, where it stands whole.
class NewsImage final : public ItemImage {
public:
    using ItemImage::ItemImage;

protected:
    void addPrelaoder() override;
    void gotImg() override;
};

/// The `image` element of an item's entry, or one that names the built-in picture.
[[nodiscard]] Xml newsPictureOf(const quillaby::StructureObj& item);

} // namespace zok

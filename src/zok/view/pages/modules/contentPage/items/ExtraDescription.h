#pragma once

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

namespace zok {

/// A field for the description of a donation. It writes the app's donation record.
class ExtraDescription final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

} // namespace zok

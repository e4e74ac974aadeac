#pragma once

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

namespace zok {

/// A recipe's ingredients, each with a box to tick. The ticks last as long as the page.
class ItemComponents final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

} // namespace zok

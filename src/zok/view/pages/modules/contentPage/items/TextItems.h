#pragma once

#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

/// The items that show the text of one content element. Each is as high as its wrapped text.
namespace zok {

/// Running text in the display face.
class ItemTxt final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A heading.
class ItemHeader final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// Running text in the text face.
class ItemTxtArial final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// Running text for a light page.
class ItemTxtArialGrey final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A heading for a light page.
class ItemHeaderGrey final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A fish's name, in its category's colour.
class ItemTitle final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// Running text about a fish.
class ItemPlainText final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// The advice on a fish, framed in its category's colour.
class ItemBorderPlainText final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A bulleted list of the `li` children.
class ItemUl final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A short bar.
class ItemSeparator final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

/// A text that a tap copies to the clipboard.
class ItemCopyTxt final : public ContentItem {
    using ContentItem::ContentItem;
    void build() override;
};

} // namespace zok

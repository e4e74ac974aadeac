#pragma once

#include "quillaby/utils/structure/Utils.h"
#include "zok/view/pages/modules/contentPage/items/ContentItem.h"
#include "zok/view/ui/btns/BorderBtn.h"

namespace zok {

/// A framed button whose data is its element, and whose caption is the element's text.
class ItemButton final : public ContentItem {
    using ContentItem::ContentItem;

    void build() override {
        DataObject data = quillaby::Utils::attributesAndNodes2Obj(_element);
        if (!_element.hasChildElements())
            data.set("caption", _element.text());
        data.set("size", setting("size").value_or("little"));
        add<BorderBtn>(std::move(data));
    }
};

} // namespace zok

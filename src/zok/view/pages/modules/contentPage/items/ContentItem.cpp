/*
 * Reads an element's attributes for its display item. `setting` turns values that count as unset
 * into none, and the readers built on it then use a default.
 */
#include "zok/view/pages/modules/contentPage/items/ContentItem.h"

#include "base/Text.h"

#include <algorithm>

namespace zok {

std::optional<std::string> ContentItem::setting(std::string_view attribute) const {
    auto value = _element.attribute(attribute);
    return quillaby::StringUtils::stringToBoolean(value) ? value : std::nullopt;
}

// Shares above 1 are cut to the full width: on a stage of 640, "0.5" gives 320 and "1.5" gives
// 640. Zero or less gives the caller's share.
double ContentItem::widthOr(double share) const {
    const double own = base::toNumber(setting("prc").value_or(""));
    return (own > 0 ? std::min(own, 1.0) : share) * stageWidth();
}

Color ContentItem::colorOr(Color color) const {
    const auto own = setting("color");
    return own ? static_cast<Color>(base::toInt32(*own)) & WHITE : color;
}

int ContentItem::fontSizeOr(int size) const {
    const int own = base::toInt32(setting("fontSize").value_or(""));
    return own > 0 ? own : size;
}

HAlign ContentItem::align() const {
    const auto own = setting("align");
    // A value other than these two also centres.
    return own == "left" ? HAlign::Left : own == "right" ? HAlign::Right : HAlign::Center;
}

std::string withDisplaySubscripts(std::string_view text) {
    return base::replaceAll(text, "₂", "±");
}

} // namespace zok

#pragma once

#include "base/Xml.h"
#include "display/DisplayObject.h"

#include <functional>
#include <map>

namespace zok {

/// Makes the display item of one child of a `content` element.
using ItemClass = std::function<std::shared_ptr<display::DisplayObject>(const base::Xml&)>;
/// By element name. An element that the table does not hold is skipped.
using ItemClasses = std::map<std::string, ItemClass, std::less<>>;

template <typename Item>
[[nodiscard]] ItemClass itemClass() {
    return [](const base::Xml& element) { return std::make_shared<Item>(element); };
}

/// Adds an item for each child element that the table holds, in document order.
void addItems(display::Sprite& container, const base::Xml& content, const ItemClasses& classes);

} // namespace zok

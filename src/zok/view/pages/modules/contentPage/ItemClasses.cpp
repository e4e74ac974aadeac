/*
 * Turns content elements into display items, by looking up the maker for each element's name in
 * the caller's table.
 */
#include "zok/view/pages/modules/contentPage/ItemClasses.h"

#include "display/Sprite.h"

namespace zok {

void addItems(display::Sprite& container, const base::Xml& content, const ItemClasses& classes) {
    for (const base::Xml& element : content.children()) {
        if (const auto found = classes.find(element.name()); found != classes.end())
            container.addChild(found->second(element));
    }
}

} // namespace zok

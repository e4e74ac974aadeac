#include "zok/view/pages/modules/news/NewsSection.h"

#include "zok/view/pages/modules/news/NewsData.h"
#include "zok/view/pages/modules/news/NewsItemPage.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void NewsSection::loadItems() {
    if (data()->childrens.isEmpty())
        loadModule(std::make_shared<NewsData>(data()));
    else
        initSubPage();
}

void NewsSection::initSubPage() {
    if (data()->childrens.isEmpty())
        showNoContent();
    else
        showItems(data()->childrensArray());
}

void NewsSection::showNoContent() {
    // In the frame where an item's text would stand, so that the page reads as the section it is.
    const Rect frame = NewsItemPage::frameArea();
    const auto border = strokeFrame("newsStroke");
    border->setBounds(frame);
    addChild(border);
    addNoContentNote(bigFont(units(42), AppModel::COLOR_BROWN), frame);
}

} // namespace zok

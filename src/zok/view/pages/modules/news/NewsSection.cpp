#include "zok/view/pages/modules/news/NewsSection.h"

#include "zok/view/pages/modules/news/NewsData.h"

namespace zok {

void NewsSection::loadItems() {
    if (data()->childrens.isEmpty())
        loadModule(std::make_shared<NewsData>(data()));
    else
        initSubPage();
}

void NewsSection::initSubPage() {
    if (data()->childrens.isEmpty())
        reportNoContent();
    else
        showItems(data()->childrensArray());
}

} // namespace zok

#include "zok/view/pages/modules/news/NewsSection.h"

#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {

void NewsSection::loadItems() {
    if (!data()->childrens.isEmpty())
        return onItems();

    const auto onData = [this, loader = add<LoaderCircle>()] {
        loader->destroy();
        onItems();
    };
    _module.emplace(data());
    _module->addEventListener(ModuleData::ON_DATA, {whileShown(), onData});
    _module->load();
}

void NewsSection::onItems() {
    if (data()->childrens.isEmpty())
        reportNoContent();
    else if (active())
        showItems(data()->childrensArray());
}

} // namespace zok

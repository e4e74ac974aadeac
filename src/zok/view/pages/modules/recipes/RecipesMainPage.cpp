/*
 * Loads the recipes if the entry has no children yet, then forwards to the first one.
 */
#include "zok/view/pages/modules/recipes/RecipesMainPage.h"

#include "zok/view/pages/modules/recipes/RecipesData.h"

namespace zok {

void RecipesMainPage::init() {
    if (data()->childrens.isEmpty())
        loadModule(std::make_unique<RecipesData>(data()), 1);
    else
        initSubPage();
    slideIn();
}

void RecipesMainPage::initSubPage() {
    // The chain ends elsewhere when the address names a recipe, and that page must stay.
    if (mainChain().last() != data())
        return;
    if (data()->childrens.isEmpty())
        reportNoContent();
    else
        openPage(data()->childrensArray().front()->fullUrl);
}

} // namespace zok

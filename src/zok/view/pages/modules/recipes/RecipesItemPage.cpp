/*
 * Builds a recipe's page, whose send button opens a form that gets the recipe's id and the address
 * to come back to.
 */
#include "zok/view/pages/modules/recipes/RecipesItemPage.h"

namespace zok {

void RecipesItemPage::init() {
    const auto send = [this] {
        openPage("ShareRecipeFormPage?id=" + data()->url + "&back=" + data()->fullUrl);
    };
    setDirectionsData(section()->xml("directions"));
    showContent();
    addButton("wyślij przepis", {untilMoved(), send});
    slideIn();
}

void RecipesItemPage::hideAndDestroy() {
    AppModel::setAplaPrc(0);
    ItemPage::hideAndDestroy();
}

} // namespace zok

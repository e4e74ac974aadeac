#include "zok/view/PageClasses.h"

#include "zok/model/Navigation.h"
#include "zok/view/pages/ImgPage.h"
#include "zok/view/pages/blank/BlankDelayPage.h"
#include "zok/view/pages/forms/FormPopup.h"
#include "zok/view/pages/modules/contentPage/ContentPage.h"
#include "zok/view/pages/modules/recipes/RecipesItemPage.h"
#include "zok/view/pages/modules/recipes/RecipesMainPage.h"
#include "zok/view/pages/modules/shaker/ShakerItemPage.h"
#include "zok/view/pages/modules/shaker/ShakerMainPage.h"
#include "zok/view/pages/start/Preloader.h"

namespace zok {
namespace {

template <typename Page>
void overPage(std::string_view className) {
    Model::addPageManagerClass(className, quillaby::pageClass<Page>(), OVER_LAYER);
}

template <typename Page>
void mainPage(std::string_view className) {
    Model::addPageManagerClass(className, quillaby::pageClass<Page>(), MAIN_LAYER);
}

} // namespace

void registerPageClasses() {
    overPage<BlankDelayPage>("BlankSPage");
    overPage<FormPopup>("FormPopup");

    mainPage<BlankDelayPage>("BlankSPage");
    mainPage<BlankDelayPage>("BlankDelayPage");
    mainPage<ImgPage>("ImgPage");
    mainPage<Preloader>("Preloader");
    mainPage<ContentPage>("ContentPage");
    mainPage<RecipesMainPage>("RecipesMainPage");
    mainPage<RecipesItemPage>("RecipesItemPage");
    mainPage<ShakerMainPage>("ShakerMainPage");
    mainPage<ShakerItemPage>("ShakerItemPage");
}

} // namespace zok

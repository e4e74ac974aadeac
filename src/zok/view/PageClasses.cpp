#include "zok/view/PageClasses.h"

#include "zok/model/Navigation.h"
#include "zok/view/pages/ImgPage.h"
#include "zok/view/pages/blank/BlankDelayPage.h"
#include "zok/view/pages/dayInfo/DayInfo.h"
#include "zok/view/pages/forms/FormPopup.h"
#include "zok/view/pages/lunvar/LunvarItem.h"
#include "zok/view/pages/lunvar/LunvarMain.h"
#include "zok/view/pages/main/MainPage.h"
#include "zok/view/pages/modules/contentPage/ContentPage.h"
#include "zok/view/pages/modules/recipes/RecipesItemPage.h"
#include "zok/view/pages/modules/recipes/RecipesMainPage.h"
#include "zok/view/pages/modules/shaker/ShakerItemPage.h"
#include "zok/view/pages/modules/shaker/ShakerMainPage.h"
#include "zok/view/pages/partners/PartnersPage.h"
#include "zok/view/pages/pay/TransferujPage.h"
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
    mainPage<MainPage>("MainPage");
    mainPage<Preloader>("Preloader");
    mainPage<DayInfo>("DayInfo");
    mainPage<ContentPage>("ContentPage");
    mainPage<TransferujPage>("TransferujPage");
    mainPage<RecipesMainPage>("RecipesMainPage");
    mainPage<RecipesItemPage>("RecipesItemPage");
    mainPage<ShakerMainPage>("ShakerMainPage");
    mainPage<ShakerItemPage>("ShakerItemPage");
    mainPage<LunvarItem>("LunvarItem");
    mainPage<LunvarMain>("LunvarMain");
    mainPage<PartnersPage>("PartnersPage");
}

} // namespace zok

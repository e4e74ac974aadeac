/*
 * Fills the page registries of the over layer and the main layer, pairing each name with a page
 * class. SView::init runs this before it creates the page manager and opens the first page by
 * name, so the pairs are in place when they are needed. The two helper templates differ only in
 * the layer constant they pass on, and one name may stand in both layers.
 */
#include "zok/view/PageClasses.h"

#include "zok/model/Navigation.h"
#include "zok/view/pages/ImgPage.h"
#include "zok/view/pages/blank/BlankDelayPage.h"
#include "zok/view/pages/dayInfo/DayInfo.h"
#include "zok/view/pages/forms/FormPage.h"
#include "zok/view/pages/forms/FormPageSounds.h"
#include "zok/view/pages/forms/FormPopup.h"
#include "zok/view/pages/gifts/WallpaperPage.h"
#include "zok/view/pages/lunvar/ChallengesItem.h"
#include "zok/view/pages/lunvar/ChallengesMain.h"
#include "zok/view/pages/lunvar/LunvarForm.h"
#include "zok/view/pages/lunvar/LunvarItem.h"
#include "zok/view/pages/lunvar/LunvarMain.h"
#include "zok/view/pages/main/MainPage.h"
#include "zok/view/pages/modules/btnsListPage/BtnsListPage.h"
#include "zok/view/pages/modules/contentPage/ContentPage.h"
#include "zok/view/pages/modules/fishes/FishesPage.h"
#include "zok/view/pages/modules/friuts/FilterFruitsMainPage.h"
#include "zok/view/pages/modules/friuts/FruitsItemPage.h"
#include "zok/view/pages/modules/friuts/FruitsLegend.h"
#include "zok/view/pages/modules/friuts/FruitsListPage.h"
#include "zok/view/pages/modules/friuts/FruitsMainPage.h"
#include "zok/view/pages/modules/gifts/GiftsPage.h"
#include "zok/view/pages/modules/news/NewsItemPage.h"
#include "zok/view/pages/modules/news/NewsListPage.h"
#include "zok/view/pages/modules/news/NewsMainPage.h"
#include "zok/view/pages/modules/recipes/RecipesItemPage.h"
#include "zok/view/pages/modules/recipes/RecipesMainPage.h"
#include "zok/view/pages/modules/shaker/ShakerItemPage.h"
#include "zok/view/pages/modules/shaker/ShakerMainPage.h"
#include "zok/view/pages/over/OverMenu.h"
#include "zok/view/pages/over/OverPopup.h"
#include "zok/view/pages/over/SharePopup.h"
#include "zok/view/pages/partners/PartnersPage.h"
#include "zok/view/pages/pay/TransferujPage.h"
#include "zok/view/pages/start/Preloader.h"
#include "zok/view/pages/start/welcome/WelcomeForm.h"
#include "zok/view/pages/start/welcome/WelcomeFormInput.h"
#include "zok/view/pages/start/welcome/Welcome_0.h"
#include "zok/view/pages/start/welcome/Welcome_Phone.h"

namespace zok {
namespace {

// Page cannot be deduced from the name, so each call spells out both. The compiler checks the
// class but not the text, and a misspelt name still builds.
template <typename Page>
void overPage(std::string_view className) {
    Model::addPageManagerClass(className, quillaby::pageClass<Page>(), OVER_LAYER);
}

// Does for the main layer what overPage does for the over layer; a page listed through the wrong
// helper lands in the other layer's registry.
template <typename Page>
void mainPage(std::string_view className) {
    Model::addPageManagerClass(className, quillaby::pageClass<Page>(), MAIN_LAYER);
}

} // namespace

void registerPageClasses() {
    overPage<OverPopup>("OverPopup");
    overPage<FruitsLegend>("FruitsLegend");
    overPage<OverMenu>("OverMenu");
    // The same empty class serves both layers under this name, here for the over layer and below
    // for the main one. It is destroyed without a slide.
    overPage<BlankDelayPage>("BlankSPage");
    overPage<SharePopup>("SharePopup");
    overPage<FormPopup>("FormPopup");

    mainPage<WelcomeForm>("WelcomeForm");
    mainPage<WelcomeFormInput>("WelcomeFormInput");
    mainPage<BlankDelayPage>("BlankSPage");
    // A second main layer name for the class registered just above; both lead to the same page.
    mainPage<BlankDelayPage>("BlankDelayPage");
    mainPage<ImgPage>("ImgPage");
    mainPage<MainPage>("MainPage");
    mainPage<Preloader>("Preloader");
    mainPage<DayInfo>("DayInfo");
    mainPage<Welcome_0>("Welcome_0");
    mainPage<Welcome_Phone>("Welcome_Phone");
    // The name differs from the class here. The text is the key, so renaming the class must leave
    // it as it is.
    mainPage<FishesPage>("FishesList");
    mainPage<NewsMainPage>("NewsMainPage");
    mainPage<NewsItemPage>("NewsItemPage");
    mainPage<NewsListPage>("NewsListPage");
    mainPage<ContentPage>("ContentPage");
    mainPage<TransferujPage>("TransferujPage");
    mainPage<GiftsPage>("GiftsPage");
    mainPage<WallpaperPage>("WallpaperPage");
    mainPage<FormPage>("FormPage");
    // Needs its own entry although it derives from FormPage, since it handles the server's answer
    // and the closing differently.
    mainPage<FormPageSounds>("FormPageSounds");
    mainPage<RecipesMainPage>("RecipesMainPage");
    mainPage<RecipesItemPage>("RecipesItemPage");
    mainPage<BtnsListPage>("BtnsListPage");
    mainPage<ShakerMainPage>("ShakerMainPage");
    mainPage<ShakerItemPage>("ShakerItemPage");
    mainPage<FruitsMainPage>("FruitsMainPage");
    mainPage<FruitsItemPage>("FruitsItemPage");
    mainPage<FilterFruitsMainPage>("FilterFruitsMainPage");
    mainPage<FruitsListPage>("FruitsListPage");
    mainPage<LunvarItem>("LunvarItem");
    mainPage<LunvarMain>("LunvarMain");
    mainPage<LunvarForm>("LunvarForm");
    mainPage<ChallengesMain>("ChallengesMain");
    mainPage<ChallengesItem>("ChallengesItem");
    mainPage<PartnersPage>("PartnersPage");
}

} // namespace zok

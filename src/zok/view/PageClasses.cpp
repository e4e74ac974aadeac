#include "zok/view/PageClasses.h"

#include "zok/model/Navigation.h"
#include "zok/view/pages/blank/BlankDelayPage.h"
#include "zok/view/pages/forms/FormPopup.h"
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
    mainPage<Preloader>("Preloader");
}

} // namespace zok

#include "zok/view/pages/modules/news/NewsMainPage.h"

#include "base/Text.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

void slideBothFrom(std::string_view side) {
    AppModel::anim().setFrom(side);
    AppModel::anim1().setFrom(side);
}

} // namespace

void NewsMainPage::init() {
    loadItems();
    addChild(closeButton("newsCloseXIco", {this, &NewsMainPage::close}));
    slideIn();
}

void NewsMainPage::showItems(const std::vector<Entry>& items) {
    const auto item = addressedItem();
    if (!item)
        return openPage(items.front()->fullUrl);
    slideBothFrom(Anim::FROM_RIGHT);
    openPage(base::concat(data()->url, "/", *item, backQuery()));
}

void NewsMainPage::close() {
    // The button stays while the item slides out, and a second tap would go back from the next page too.
    if (!active())
        return;
    slideBothFrom(Anim::FROM_LEFT);
    AppModel::appBackClick();
}

} // namespace zok

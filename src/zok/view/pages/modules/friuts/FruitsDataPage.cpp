/*
 * Reads the month from the address, starts the loading of the products, and offers ways out of a
 * month that has none. Derived pages pass a filter to loadAndSlideIn and afterwards ask fruits()
 * and hasProducts() what came of it.
 */
#include "zok/view/pages/modules/friuts/FruitsDataPage.h"

#include "base/Text.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/bottom/Bottom.h"
#include "zok/view/ui/btns/BorderBtn.h"

namespace zok {
namespace {

void showAllProducts() {
    // A remembered month would filter the list again.
    AppModel::fruitsUserData().reset();
    // The blank page makes the list start anew when it is the page on screen.
    openPage("BlankDelayPage", Anim::FROM_RIGHT);
    openPage("FruitsListPage");
}

} // namespace

std::optional<std::string> FruitsDataPage::monthFilterOfAddress() {
    const quillaby::Parameters parameters = mainParameters();
    // The month parameter merely tells that there is a filter; which month it is comes from
    // monthnum.
    if (parameters.getDefined("month").value_or("").empty())
        return std::nullopt;
    // The address counts months from 0 and the filter from 1, so a monthnum of 4 becomes "5".
    // Adding 1.0 makes the sum a double, which cannot overflow as the largest int would.
    return base::numberToText(base::toInt32(parameters.get("monthnum").value_or("")) + 1.0);
}

void FruitsDataPage::loadAndSlideIn(std::optional<std::string> monthFilter) {
    // fruits() dereferences this pointer unchecked, so it must be set before the loading can lead
    // to any use of it.
    _fruits = std::make_shared<FruitsData>(data(), std::move(monthFilter));
    loadModule(_fruits);
    slideIn();
}

void FruitsDataPage::showEmptyMonth() {
    const auto message = addHeading(
        *this, bindShortWords("Niestety, w tym miesiącu w Polsce nie występują sezonowe warzywa lub owoce."),
        bigFont(units(50), AppModel::COLOR_BROWN), 3 * headerHeight());

    const Bottom& bar = AppModel::overLayer()->bottom();
    bar.leftBtn().setData(std::nullopt);
    bar.rightBtn().setData(std::nullopt);

    const auto showAll = add<BorderBtn>(DataObject{{"caption", "ZOBACZ WSZYSTKIE"}, {"black", "1"}});
    showAll->addEventListener(Event::TRIGGERED, {whileShown(), showAllProducts});
    centerAcross(*showAll);
    // Each button is placed from the bottom of what is above it, so a message that takes more
    // lines pushes both down.
    showAll->setY(whole(message->bottom() + units(60)));

    const auto back =
        add<BorderBtn>(DataObject{{"caption", "POWRÓT"}, {"black", "1"}, {"url", "FruitsMain"}});
    centerAcross(*back);
    back->setY(whole(showAll->bottom() + units(20)));
}

} // namespace zok

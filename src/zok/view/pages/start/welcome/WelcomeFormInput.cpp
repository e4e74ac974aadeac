/*
 * Lays the input step out as a column that can be swiped sideways, and flags the person's data to
 * be saved again.
 */
#include "zok/view/pages/start/welcome/WelcomeFormInput.h"

#include "zok/utils/data/AppData.h"
#include "zok/view/ui/input/ConsentRow.h"
#include "zok/view/ui/input/FormInput.h"

namespace zok {

void WelcomeFormInput::init() {
    AppModel::appData()->savePersonAgain = true;
    WelcomeInputPage::init();
}

void WelcomeFormInput::arrange() {
    constexpr int HELP_SECONDS = 6;
    const double width = 0.8 * stageWidth();
    Children column{headline(), makeInput(width)};
    // Null when the step needs no consent, and a null item must not enter the column.
    if (const auto consent = makeConsent(width - units(60), HELP_SECONDS))
        column.push_back(consent);
    addSwipedColumn(column, units(40), 0.9 * stageHeight(), SwipeAxis::Horizontal);
}

void WelcomeFormInput::openNextStep() {
    // Set before the page opens, so the go button brings the next step in from the same side as a
    // swipe does.
    transition().setFrom(Anim::FROM_RIGHT);
    WelcomeInputPage::openNextStep();
}

} // namespace zok

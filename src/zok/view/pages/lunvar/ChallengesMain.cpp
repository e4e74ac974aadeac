#include "zok/view/pages/lunvar/ChallengesMain.h"

#include "zok/view/pages/lunvar/LunvarData.h"

namespace zok {
namespace {

constexpr double DARKENING = 0.7;
constexpr double OPENING_DELAY = 1;

} // namespace

void ChallengesMain::init() {
    if (data()->childrens.isEmpty() || AppModel::alwaysRefreshData())
        loadModule(std::make_unique<LunvarData>(data()), OPENING_DELAY);
    else
        initSubPage();
    slideIn();
    AppModel::setAplaPrc(DARKENING);
}

void ChallengesMain::hideAndDestroy() {
    AppModel::setAplaPrc(0);
    SectionPage::hideAndDestroy();
}

void ChallengesMain::initSubPage() {
    if (!active())
        return;

    const double margin = units(50);
    const auto introduction =
        paragraph(0.88 * stageWidth(), bindShortWords(data()->text("topText").value_or("")),
                  arialFont(units(26), AppModel::COLOR_BEIGE));
    addCentered(*this, introduction, headerHeight() + margin);
    const double top = introduction->bottom() + margin;
    add<Quad>(stageWidth(), stageHeight() - top, AppModel::COLOR_BTNS)->setY(top);
    if (data()->childrens.isEmpty()) {
        addNoContentNote(bigFont(units(42), AppModel::COLOR_BEIGE),
                         {0, top, stageWidth(), stageHeight() - headerHeight() - top});
        // The bottom bar's left button leads back to the campaign, as it does from the first challenge.
        AppModel::addEventListener(AppModel::LEFT_CLICK,
                                   {whileShown(), [] { openPage("Lunvar", Anim::FROM_LEFT); }});
        return;
    }

    data()->set(PANEL_TOP, top);
    addChild(pageManager());
    // The way back of the address that opened the section leads back from its challenges too.
    openPage(data()->childrensArray().front()->fullUrl + wayBackQuery());
}

} // namespace zok

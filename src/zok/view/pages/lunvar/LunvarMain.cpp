#include "zok/view/pages/lunvar/LunvarMain.h"

#include "zok/view/pages/lunvar/GroupFormat.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {

void LunvarMain::init() {
    if (AppModel::inChallengeNow() == 0)
        _loader = add<LoaderCircle>();
    _count.get();
    slideIn();
}

void LunvarMain::draw(std::int32_t count) {
    _undrawn.cancel();
    if (_loader)
        _loader->hide();

    const auto logo = picture("logo_time");
    centerAcross(*logo);
    logo->setY(whole(1.7 * headerHeight()));
    addChild(logo);

    double top = 0.4 * stageHeight();
    const auto addLine = [&](std::string_view text, double size) {
        const auto line = caption(text, bigFont(units(size), WHITE));
        line->setFit(TextFit::Shrink);
        line->setWidth(0.94 * stageWidth());
        centerAcross(*line);
        line->setY(whole(top));
        addChild(line);
        top = line->bottom() + units(14);
    };
    addLine("PELMARO", 79);
    addLine("BĄDŹ MOIM GŁOSEM. POMÓŻ.", 66);
    addLine("RAZEM Z TOBĄ BĘDZIE NAS", 52);
    addLine(groupDigits(count), 80);

    const auto join = add<BorderBtn>(
        DataObject{{"caption", "DOŁĄCZ TERAZ"}, {"prc", "0.6"}, {"url", "LunvarForm"}, {"animFrom", "left"}});
    centerAcross(*join);
    join->setY(whole(top + units(30)));
}

} // namespace zok

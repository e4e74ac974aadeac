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

    addCentered(*this, picture("logo_time"), 1.7 * headerHeight());

    double top = 0.4 * stageHeight();
    const auto addLine = [&](std::string_view text, double size) {
        const auto line = fittedLine(0.94 * stageWidth(), text, bigFont(units(size), WHITE));
        addCentered(*this, line, top);
        top = line->bottom() + units(14);
    };
    addLine("PELMARO", 79);
    addLine("BĄDŹ MOIM GŁOSEM. POMÓŻ.", 66);
    addLine("RAZEM Z TOBĄ BĘDZIE NAS", 52);
    addLine(groupDigits(count), 80);

    const DataObject join{
        {"caption", "DOŁĄCZ TERAZ"}, {"prc", "0.6"}, {"url", "LunvarForm"}, {"animFrom", "left"}};
    addCentered(*this, std::make_shared<BorderBtn>(join), top + units(30));
}

} // namespace zok

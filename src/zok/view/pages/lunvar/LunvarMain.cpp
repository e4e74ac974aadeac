/*
 * Draws the start page in two steps: `init` asks for the count and slides the page in, and `draw`
 * fills the page when a number arrives.
 */
#include "zok/view/pages/lunvar/LunvarMain.h"

#include "zok/view/pages/lunvar/GroupFormat.h"
#include "zok/view/ui/btns/BorderBtn.h"
#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {

void LunvarMain::init() {
    if (AppModel::inChallengeNow() == 0)
        _loader = add<LoaderCircle>();
    // Asked for after the loader is made, so that `draw` finds it to hide even if the answer comes
    // at once.
    _count.get();
    slideIn();
}

void LunvarMain::draw(std::int32_t count) {
    _undrawn.cancel();
    if (_loader)
        _loader->hide();

    addCentered(*this, picture("logo_time"), 1.7 * headerHeight());

    // `top` follows the bottom of each line, so the lines and the button below move with the
    // height that a line really has.
    double top = 0.4 * stageHeight();
    const auto addLine = [&](std::string_view text, TextFormat format) {
        const auto line = fittedLine(0.94 * stageWidth(), text, std::move(format));
        addCentered(*this, line, top);
        top = line->bottom() + units(14);
    };
    addLine("PELMARO", bigFont(units(79), WHITE));
    addLine("BĄDŹ MOIM GŁOSEM. POMÓŻ.", bigFont(units(66), WHITE));
    addLine("RAZEM Z TOBĄ BĘDZIE NAS", bigFont(units(52), WHITE));
    addLine(groupDigits(count), digitsFont(units(80), WHITE));

    const DataObject join{
        {"caption", "DOŁĄCZ TERAZ"}, {"prc", "0.6"}, {"url", "LunvarForm"}, {"animFrom", "left"}};
    addCentered(*this, std::make_shared<BorderBtn>(join), top + units(30));
}

} // namespace zok

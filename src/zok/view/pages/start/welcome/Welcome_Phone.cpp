/*
 * Places the headline at a share of the stage's height and hangs the input and the consent below
 * it in turn.
 */
#include "zok/view/pages/start/welcome/Welcome_Phone.h"

#include "zok/view/ui/input/ConsentRow.h"
#include "zok/view/ui/input/FormInput.h"

#include <algorithm>

namespace zok {

void Welcome_Phone::arrange() {
    constexpr int HELP_SECONDS = 4;
    const auto text = headline();
    addCentered(*this, text, 0.34 * stageHeight());
    // With a stage 640 wide and units(1) = 1, 0.8 * 640 = 512 is cut to 500.
    const auto input = makeInput(std::min(units(500), 0.8 * stageWidth()));
    addCentered(*this, input, text->bottom() + units(40));

    const double left = whole(input->x() - units(12));
    if (const auto consent = makeConsent(0.8 * stageWidth() - left, HELP_SECONDS)) {
        consent->setPosition(left, whole(input->bottom() + units(30)));
        addChild(consent);
    }
}

} // namespace zok

#include "zok/view/pages/SlidingPage.h"

namespace zok {

void SlidingPage::slideIn() {
    if (active())
        transition().showMe(*this);
}

void SlidingPage::hideAndDestroy() {
    _whileShown.end();
    // A second tap on a page that is leaving would open something that the user no longer sees.
    setTouchable(false);
    transition().hideMe(*this);
}

void SlidingPage::reportNoContent() {
    // Not at once: the change of the main layer that is building this page would close the popup again.
    juggler().delayCall(transition().showTime, {whileShown(), [] { showMessage("NO_CONTENT", 3); }});
}

} // namespace zok

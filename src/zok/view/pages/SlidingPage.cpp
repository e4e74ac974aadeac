#include "zok/view/pages/SlidingPage.h"

#include <algorithm>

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

std::shared_ptr<TextField> SlidingPage::addNoContentNote(const TextFormat& format, const Rect& area) {
    constexpr double NOTE_WIDTH = 0.8;
    const auto note = paragraph(std::min(NOTE_WIDTH * stageWidth(), area.width),
                                bindShortWords(Model::getWord("NO_CONTENT")), format);
    note->setPosition(whole(area.x + (area.width - note->width()) / 2),
                      whole(area.y + (area.height - note->height()) / 2));
    addChild(note);
    return note;
}

} // namespace zok

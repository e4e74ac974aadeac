/*
 * Lays a challenge out in the panel whose top `ChallengesMain` stores in the section's entry
 * before it opens the first one; the header's height stands in when that number is absent.
 */
#include "zok/view/pages/lunvar/ChallengesItem.h"

#include "zok/view/pages/lunvar/ChallengesImage.h"
#include "zok/view/pages/lunvar/ChallengesMain.h"

namespace zok {

void ChallengesItem::init() {
    swipeLikeSection();
    const double top = section()->number(ChallengesMain::PANEL_TOP, headerHeight());
    _containerSize = Rect{0, top, stageWidth(), stageHeight() - headerHeight() - top};
    _gapDefault = 0;
    showContent();
    _scrollContainer->setVerticalScrollPolicy(controls::ScrollPolicy::Off);
    slideIn();
}

void ChallengesItem::initClasses() {
    _itemsClasses = {{"image", itemClass<ChallengesImage>()}};
}

// When the base class has no earlier challenge to go to, the move leads out to `Lunvar` and still
// counts as made.
bool ChallengesItem::movePrev() {
    if (!ItemPage::movePrev())
        throwTo("Lunvar", Anim::FROM_LEFT);
    return true;
}

} // namespace zok

/*
 * Listens for the end of each gesture on a scroll container and turns it into a page move. A
 * gesture counts by its speed or by the scroll position, and the rule's callbacks do the move and
 * tell whether the page is leaving.
 */
#include "zok/view/ui/controls/SwipeRule.h"

#include "display/Stage.h"
#include "zok/model/AppModel.h"

#include <cmath>

namespace zok {
namespace {

/// In pixels per millisecond.
constexpr double LEAST_SPEED_ALONG = 1;
// A finger at 1.4 along and 0.2 across is a flick; at 1.4 along and 0.6 across it is too slanted.
constexpr double MOST_SPEED_ACROSS = 0.5;

void apply(const SwipeRule& rule, AppScrollContainer& container, const Swipe& swipe) {
    const double along = rule.vertical ? swipe.velocityY : swipe.velocityX;
    const double across = rule.vertical ? swipe.velocityX : swipe.velocityY;
    const double position =
        rule.vertical ? container.verticalScrollPosition() : container.horizontalScrollPosition();
    const auto move = [&](bool forward) {
        const bool leaving = (forward ? rule.onPulledForward : rule.onPushedBack)();
        // Disabling here, during the dispatch, is what makes AppScrollContainer skip its own
        // end-of-touch handling.
        container.setEnabled(!leaving);
        // The gesture was a swipe, so the button that it began on must not click as well.
        if (leaving)
            display::stage().touches().claim(swipe.touchId, container);
    };

    // One gesture may pass both tests; the later move decides.
    if (std::abs(along) > LEAST_SPEED_ALONG && std::abs(across) < MOST_SPEED_ACROSS)
        move(along > 0);
    if (std::abs(position) > rule.distance)
        move(position < 0);
}

} // namespace

void followSwipes(AppScrollContainer& container, const base::Owner& owner, SwipeRule rule) {
    container.addEventListener(AppScrollContainer::END_INTERACTION,
                               {owner, [&container, rule = std::move(rule)](const base::Event& event) {
                                    apply(rule, container, event.dataAs<Swipe>());
                                }});
}

void followSideSwipes(AppScrollContainer& container, const base::Owner& owner, std::function<bool()> movePrev,
                      std::function<bool()> moveNext) {
    // The false makes the rule horizontal, and movePrev takes the place of onPulledForward.
    followSwipes(container, owner,
                 {false, AppModel::moveToGoPrc(), std::move(movePrev), std::move(moveNext)});
}

} // namespace zok

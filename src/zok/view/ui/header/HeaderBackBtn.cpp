/*
 * Picks one of four moves for a press of back: home on a quick second press, else the captured
 * back handler, else the page's `back` parameter, else an animated leave.
 */
#include "zok/view/ui/header/HeaderBackBtn.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/view/Anim.h"

namespace zok {

void HeaderBackBtn::click() {
    constexpr double DOUBLE_CLICK_MS = 300;
    const double now = platform::clock().elapsedMs();
    if (now - std::exchange(_lastClickMs, now) < DOUBLE_CLICK_MS)
        openPage(HOME_PAGE);
    else if (AppModel::backCaptured())
        AppModel::backClick();
    else if (!followBackParameter())
        leave(data() && data()->isSet("animFrom") ? data()->text("animFrom") : std::string(Anim::FROM_LEFT));
}

bool followBackParameter() {
    const quillaby::Parameters parameters = mainParameters();
    const auto back = parameters.getDefined("back");
    if (!back)
        return false;
    // With back "shop" and type 3 this opens "shop?type=3"; without a type it opens "shop?".
    const bool typeIsUndefined = parameters.get("type") == quillaby::UNDEFINED;
    openPage(*back + "?" + (typeIsUndefined ? "" : "type=" + parameters.getOrUndefined("type")),
             parameters.get("from"));
    return true;
}

} // namespace zok

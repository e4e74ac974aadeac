/*
 * Sorts a bottom bar tap by its url: "left" and "right" go to AppModel, others open as pages, and
 * the right button first sends urls containing "http" to the browser.
 */
#include "zok/view/ui/bottom/BottomBtn.h"

#include "base/Text.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "zok/view/Anim.h"

namespace zok {

void BottomBtn::click() {
    if (url() == "left")
        AppModel::toLeftClick();
    else if (url() == "right")
        AppModel::toRightClick();
    else
        leave(_side == HAlign::Left ? Anim::FROM_LEFT : Anim::FROM_RIGHT);
}

void BottomBtnRight::click() {
    if (base::contains(url(), "http"))
        platform::device().openInBrowser(url());
    else
        BottomBtn::click();
}

} // namespace zok

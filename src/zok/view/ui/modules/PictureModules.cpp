/*
 * Places one picture at the top of a module and shrinks it to fit, either plain or as a button
 * whose tap a subclass can redefine.
 */
#include "zok/view/ui/modules/PictureModules.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

constexpr const char* FACEBOOK_PAGE_ID = "583930718846";

} // namespace

void ImgModule::show(const std::shared_ptr<DisplayObject>& content) {
    addCentered(*this, content, 0);
    fitAboveBottomBar(content->height());
}

void HelpMainModule::build() {
    // The call through this pointer is virtual, so a subclass's `onTap` runs.
    show(pictureButton(data().text("texture"), {this, &HelpMainModule::onTap}));
}

void FacebookModule::onTap() {
    platform::Social& social = platform::social();
    // Without the dialog and without a `url`, a tap does nothing.
    if (social.isSupported() && social.isGraphDialogAvailable())
        social.presentPage(FACEBOOK_PAGE_ID);
    else if (data().isSet("url"))
        platform::device().openInBrowser(data().text("url"));
}

} // namespace zok

/*
 * Shows one tip with a send and a share button, and keeps the shaker mode on until the page hides,
 * unless the section rules out shaking.
 */
#include "zok/view/pages/modules/shaker/ShakerItemPage.h"

#include "base/Text.h"
#include "zok/model/data/ShareData.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {

void ShakerItemPage::init() {
    swipeLikeSection();
    showContent();
    addButton(section()->text("itemsShareCaption").value_or(""), {untilMoved(), [this] { send(); }});
    addButton("SHARE_BTN_CAPTION", {whileShown(), [this] { openSharePopup(ShareData(*data())); }});
    slideIn();

    // Without shaking, the entry's own address becomes the main page. `send` reads it at the tap,
    // so the form then gets `&back=mainPage`.
    if (section()->flag("noShake"))
        data()->fullUrl = "mainPage";
    else
        AppModel::setShakerMode(true);
}

void ShakerItemPage::hideAndDestroy() {
    AppModel::setShakerMode(false);
    AppModel::setAplaPrc(0);
    ItemPage::hideAndDestroy();
}

void ShakerItemPage::send() const {
    const auto ofSection = [this](std::string_view key) {
        // A key that the section lacks still fills its place in the address, with the text of
        // UNDEFINED.
        return section()->text(key).value_or(std::string(quillaby::UNDEFINED));
    };
    openPage(base::concat(ofSection("itemsShareFormURL"), "?id=", data()->text("uid").value_or(""),
                          "&back=", data()->fullUrl, "&type=", ofSection("lastModuleType")));
}

} // namespace zok

/*
 * Turns a module's data into a list of gifts: makeList picks the list by module type, onData adds
 * it to the page, and a saved ringtone starts a delayed page change. A null list stands for no
 * content, whether there are no items or the type is another one.
 */
#include "zok/view/pages/modules/gifts/GiftsPage.h"

#include "zok/view/pages/modules/gifts/SoundsList.h"
#include "zok/view/pages/modules/gifts/WallpaperList.h"

namespace zok {
namespace {

/// Time enough to read that the ringtone was saved.
constexpr double HOME_DELAY = 2.5;

} // namespace

void GiftsPage::destroy() {
    // There is no list before onData has run, nor after it has found no content.
    if (_list)
        _list->destroy();
    destroyPage();
}

void GiftsPage::onData(const ModuleData& gifts) {
    _list = makeList(gifts);
    if (!_list)
        return reportNoContent();
    addChild(_list);
    reveal();
}

std::shared_ptr<GiftsList> GiftsPage::makeList(const ModuleData& gifts) {
    const Xml document = gifts.xml();
    if (document.descendants("item").empty())
        return nullptr;
    if (gifts.moduleType() == "wallpapers")
        return std::make_shared<WallpaperList>(document);
    if (gifts.moduleType() != "ringtones")
        return nullptr;
    auto ringtones = std::make_shared<SoundsList>(document);
    ringtones->saved.connect({this, &GiftsPage::goHomeSoon});
    return ringtones;
}

void GiftsPage::goHomeSoon() {
    juggler().delayCall(HOME_DELAY, {whileShown(), [] { openPage(""); }});
}

} // namespace zok

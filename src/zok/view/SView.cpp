/*
 * Builds the root view in two stages. init registers the pages, sets the shared scale, juggler and
 * data, and asks for the home background; the page manager, over layer and first page follow only
 * once a background has loaded.
 */
#include "zok/view/SView.h"

#include "display/Stage.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "quillaby/framework/view/pageManager/TesselPageManager.h"
#include "zok/utils/analytics/NativeGA.h"
#include "zok/utils/data/AppData.h"
#include "zok/view/BgApla.h"
#include "zok/view/BgImage.h"
#include "zok/view/Design.h"
#include "zok/view/PageClasses.h"
#include "zok/view/ui/OverLayer.h"

namespace zok {

void SView::init() {
    registerPageClasses();
    Model::viewScale() = {stageWidth() / DESIGN_SIZE.width, stageHeight() / DESIGN_SIZE.height};
    AppModel::uiJuggler() = std::make_shared<KJuggler>();
    display::stage().juggler().add(juggler());
    AppModel::moveToGoPrc() = stageWidth() / 8.2;

    _background = add<BgImage>();
    AppModel::setBgImage(Model::structureXml().child("config").child("homeBgImage").text());
    add<BgApla>();
    _background->addEventListener(BgImage::BG_LOADED, {this, &SView::onFirstBackground});

    AppModel::appData() = std::make_shared<AppData>();
    AppModel::initPush();
}

void SView::onFirstBackground() {
    constexpr double PRELOADER_DELAY_MS = 100;
    // A later BG_LOADED would otherwise add a second page manager and over layer.
    _background->removeEventListener(BgImage::BG_LOADED, this);
    add<quillaby::TesselPageManager>(0, false, false, MAIN_LAYER);
    AppModel::overLayer() = add<OverLayer>();
    _addressController.init();
    AppModel::tracker() = std::make_shared<NativeGA>();
    // The page manager added above has to exist before a page is opened.
    platform::clock().after(PRELOADER_DELAY_MS, {this, [] { openPage("Preloader"); }});
}

} // namespace zok

/*
 * Carries the start through a fixed order: the queued assets, then the version data, then the over
 * layer and the first page. Each stage is begun by the callback of the one before. The version
 * data is created once the assets are in, and its presence tells a later visit that the start has
 * been made.
 */
#include "zok/view/pages/start/Preloader.h"

#include "display/AssetManager.h"
#include "display/Stage.h"
#include "zok/ZOKApp.h"
#include "zok/model/VersionData.h"
#include "zok/utils/data/AppData.h"
#include "zok/utils/fb/vocast/KivaVocast.h"
#include "zok/utils/push/AppPush.h"
#include "zok/view/Design.h"
#include "zok/view/ui/OverLayer.h"
#include "zok/view/ui/preloader/ProgressBar.h"

namespace zok {

void Preloader::init() {
    // A link in downloaded content, or a `back` key, may name this page again. The start is made once.
    if (AppModel::versionData()) {
        // Goes through the juggler instead of opening the page here, so that init returns before
        // the page changes.
        juggler().delayCall(0, {this, [] { openPage(HOME_PAGE); }});
        return;
    }

    updateBorder();
    _progressBar = add<ProgressBar>(whole(stageWidth()), whole(units(4)));
    _progressBar->setY(stageHeight() - _progressBar->height());

    display::AssetManager& assets = *AppModel::assets();
    assets.enqueue(AppModel::assetsFolder());
    assets.enqueue(AppModel::xmlLangPath());
    assets.enqueue(AppModel::xmlSearchPath());
    assets.loadQueue({this, &Preloader::onProgress});
}

void Preloader::onProgress(double share) {
    _progressBar->setRatio(share);
    // Only a share of exactly 1 leads on; 0.99 just moves the bar.
    if (share == 1)
        display::stage().juggler().delayCall(0.15, {this, &Preloader::loadVersionData});
}

void Preloader::loadVersionData() {
    Model::setLangXml(AppModel::assets()->getXml("lang"));
    AppModel::versionData() = std::make_shared<VersionData>();
    AppModel::versionData()->addEventListener(Event::COMPLETE, {this, &Preloader::onVersionData});
    AppModel::versionData()->sXML = AppModel::assets()->getXml("searchStructure");
}

void Preloader::onVersionData() {
    AppModel::viral() = std::make_shared<KivaVocast>();
    _progressBar->dispose();
    AppModel::hideSceen();
    // Must come before openPage: init makes the over layer listen for view changes, and the first
    // page is one of them.
    AppModel::overLayer()->init();
    AppModel::versionData()->loadSearchXmls();
    openPage(firstAddress());
}

std::optional<std::string> Preloader::firstAddress() const {
    // A waiting redirect outranks both addresses of the entry.
    if (const auto& redirect = AppModel::push()->waitForRedirect)
        return redirect;
    return data()->text(AppModel::appData()->welcome ? "goURL" : "WelcomeURL");
}

} // namespace zok

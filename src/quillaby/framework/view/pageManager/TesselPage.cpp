/*
 * Adds to the page lifecycle an optional wait for assets and an exit in which a snapshot slides
 * out for half a second before `onHide` runs.
 */
#include "quillaby/framework/view/pageManager/TesselPage.h"

#include "display/Snapshot.h"
#include "display/Stage.h"
#include "quillaby/framework/view/pageManager/TesselPageManager.h"

namespace quillaby {
namespace {

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

TesselPage::TesselPage() {
    pageManagerClass = managerClass<TesselPageManager>();
}

void TesselPage::initialize() {
    // The manager is made first, as the step that adds it may run only after the assets have
    // loaded.
    createPageManager();
    if (assetsNeeded())
        loadAssets();
    else
        addPageManagerAndInit();
}

void TesselPage::hideFlattenPage() {
    renderMe();
    display::Stage& stage = display::stage();
    stage.juggler().tween(*_flattenImage, SLIDE_SECONDS,
                          {.x = stage.stageWidth(), .onComplete = {this, &TesselPage::onHide}});
}

void TesselPage::renderMe() {
    disposeSnapshot();
    _flattenImage = std::make_shared<display::Snapshot>(*this);
    addChildAt(_flattenImage, 0);
}

void TesselPage::destroyPage() {
    disposeSnapshot();
    Page::destroyPage();
}

void TesselPage::disposeSnapshot() {
    // The field is emptied first, so a repeated call finds null and does nothing.
    if (const auto image = std::exchange(_flattenImage, nullptr))
        image->dispose();
}

} // namespace quillaby

/*
 * Starts the app in two steps. build() begins reading both page registries, and once the main one
 * is in the model, onStructureLoaded() sets the scale, border, assets and module classes, and then
 * puts the root view on the stage. The over layer's registry is not waited for.
 */
#include "zok/ZOKApp.h"

#include "display/Stage.h"
#include "platform/Platform.h"
#include "zok/assets/ClassLib.h"
#include "zok/assets/StructureLoader.h"
#include "zok/utils/kiva/KivaCheck.h"
#include "zok/view/Design.h"
#include "zok/view/SView.h"

namespace zok {
namespace {

// A width of exactly 480, or 600 on iOS, still counts as small and gives 0.5; one pixel more gives
// 1.
double contentScaleFactor() {
    const double widestSmallScreen = AppModel::IOS() ? 600 : 480;
    return stageWidth() > widestSmallScreen ? 1 : 0.5;
}

} // namespace

void updateBorder() {
    AppModel::setBorder(base::toInt32(0.05 * stageWidth()));
}

ZOKApp::ZOKApp() = default;
ZOKApp::~ZOKApp() = default;

void ZOKApp::build() {
    setTouchable(false);
    _kivaCheck = std::make_unique<KivaCheck>();
    _structureOverLoader = std::make_unique<StructureOverLoader>();
    _structureLoader = std::make_unique<StructureLoader>();
    _structureLoader->addEventListener(Event::COMPLETE, {this, &ZOKApp::onStructureLoaded});
}

void ZOKApp::onDispose() {
    _kivaCheck.reset();
}

void ZOKApp::onStructureLoaded() {
    Model::addEventListener(Model::HIDE_APP_PRELOADER, {this, [this] { dispatchBubblingEvent(BG_IMAGE); }});
    // The scale comes before the asset manager, which is made with it.
    AppModel::contentScaleFactor() = contentScaleFactor();
    updateBorder();
    AppModel::assets() = AppModel::makeAssetManager();
    quillaby::Library::addClassesDictionary(ClassLib());

    auto& stage = display::stage();
    stage.addChildAt(std::make_shared<SView>(), 0); // Beneath the launch picture.
    // The border is a twentieth of the width, 50 for 1000, so it is worked out again whenever the
    // stage changes size.
    stage.addEventListener(display::Stage::RESIZE, {this, updateBorder}, 1);
    platform::window().deactivated.connect({&stage, &display::Stage::stop});
    platform::window().activated.connect({&stage, &display::Stage::start});
}

} // namespace zok

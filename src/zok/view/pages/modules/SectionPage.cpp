#include "zok/view/pages/modules/SectionPage.h"

#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {

void SectionPage::loadModule(std::unique_ptr<ModuleData> module, double pause) {
    const auto open = [this, loader = add<LoaderCircle>()] {
        loader->hide();
        initSubPage();
    };
    _moduleData = std::move(module);
    _moduleData->addEventListener(ModuleData::ON_DATA, {whileShown(), [this, pause, open] {
                                                            juggler().delayCall(pause, {whileShown(), open});
                                                        }});
    _moduleData->load();
}

} // namespace zok

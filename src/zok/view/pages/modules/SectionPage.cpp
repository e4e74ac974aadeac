#include "zok/view/pages/modules/SectionPage.h"

#include "zok/view/ui/preloader/LoaderCircle.h"

namespace zok {

void SectionPage::loadModule(std::shared_ptr<ModuleData> module, double pause) {
    const auto open = [this, loader = add<LoaderCircle>()] {
        loader->hide();
        // A section that the user has left still stands while its item slides out.
        if (active())
            initSubPage();
    };
    const auto openSoon = [this, pause, open] {
        if (pause > 0)
            juggler().delayCall(pause, {whileShown(), open});
        else
            open();
    };
    _moduleData = std::move(module);
    _moduleData->addEventListener(ModuleData::ON_DATA, {whileShown(), openSoon});
    _moduleData->load();
}

} // namespace zok

#include "quillaby/framework/view/pageManager/Page.h"

#include "display/Quad.h"

namespace quillaby {

void Page::activate(Entry entry) {
    setData(std::move(entry));
    if (!std::exchange(_active, true))
        loadData();
}

void Page::hide() {
    if (std::exchange(_active, false))
        individualHide();
}

void Page::setData(Entry entry) {
    _data = entry ? std::move(entry) : std::make_shared<StructureObj>();
}

bool Page::current() const {
    const std::string shown = Model::getFullURL(viewId);
    return _data->fullUrl == shown || (shown == "/" && _data->fullUrl == "/" + Model::getHomeURL(viewId));
}

void Page::setFreeze(bool freeze) {
    if (std::exchange(_freeze, freeze) == freeze)
        return;
    if (freeze)
        freezeIt();
    else
        unfreeze();
}

void Page::initialize() {
    createPageManager();
    addPageManagerAndInit();
}

void Page::init() {
    add<display::Quad>(500, 180, 0xFF0000);
}

void Page::individualHide() {
    if (_pageManager)
        pageManager()->kill();
    else
        hideAndDestroy();
}

void Page::createPageManager() {
    _pageManager = pageManagerClass(_data->structureLevel + 1, true, _data->flag("atOnce"), viewId, _data);
    _pageManager->addEventListener(ON_PAGE_MANAGER_CLEAR, {this, &Page::onPageManagerClear});
}

void Page::addPageManagerAndInit() {
    if (!_pageManager)
        return;
    // A sub-page or a listener of the view change may send this page away before it has been built.
    // It still leaves only after `init`, so that no page cleans up what it has not made yet.
    _awaitingInit = true;
    addChild(_pageManager);
    _awaitingInit = false;
    const bool sentAway = !_pageManager;
    init();
    if (sentAway)
        hideAndDestroy();
}

void Page::onPageManagerClear() {
    const auto manager = std::exchange(_pageManager, nullptr);
    manager->removeEventListener(ON_PAGE_MANAGER_CLEAR, this);
    manager->removeFromParent();
    if (!_awaitingInit)
        hideAndDestroy();
}

} // namespace quillaby

#include "quillaby/framework/view/pageManager/PageManager.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "quillaby/framework/view/pageManager/Page.h"

namespace quillaby {
namespace {

PageClass findPageClass(const Entry& entry, std::string_view viewId) {
    if (!entry || entry->className.empty())
        return {};
    const auto* classes = Model::getPageManagerClasses(viewId);
    if (classes && classes->contains(entry->className))
        return classes->at(entry->className);
    base::warn("The page class ", entry->className, " is not registered on layer ", viewId);
    return {};
}

} // namespace

PageManager::PageManager(int level, bool autoFirstPage, bool atOnce, std::string_view viewId, Entry ownerData)
    : atOnce(atOnce),
      autoFirstPage(autoFirstPage),
      _level(level),
      _viewId(viewId),
      _data(std::move(ownerData)) {}

PageManager::~PageManager() {
    leaveModel();
}

void PageManager::build() {
    Model::addPageManager(this, _level, _viewId);
    // This is how a deep address is built: level by level, as each new manager asks for its entry.
    Model::setViewState(Model::getViewState(_viewId), _viewId);
    init();
}

void PageManager::setPageData(Entry entry) {
    if (!_kill)
        show(std::move(entry));
}

void PageManager::kill() {
    if (!std::exchange(_kill, true))
        show(nullptr);
}

void PageManager::show(Entry entry) {
    _pageData = std::move(entry);
    _pageClass = findPageClass(_pageData, _viewId);
    if (_page)
        hidePage();
    else if (_pageClass)
        createPage();
    else
        clear();
}

void PageManager::createPage() {
    // The page may open another address while it is built, which changes the members.
    const Entry entry = _pageData;
    entry->structureLevel = _level;
    const std::shared_ptr<Page> page = _pageClass();
    _page = page;
    page->viewId = _viewId;
    page->key = static_cast<std::uint32_t>(base::toInt32(platform::clock().elapsedMs()));
    page->addEventListener(Page::ON_CLEAR, {this, &PageManager::onPageClear});
    addChild(page);
    page->activate(entry);
    dispatchEvent(Page::ON_LOAD_PAGE);
}

void PageManager::hidePage() {
    const std::shared_ptr<Page> leaving = _page;
    leaving->hide();
    // By opening an address of its own, the leaving page may have brought in its successor already.
    if (atOnce && _pageClass && (!_page || _page == leaving))
        createPage();
    if (atOnce && _kill)
        leaveModel();
    dispatchEvent(PAGE_HIDE);
}

void PageManager::onPageClear(base::Event& event) {
    auto& finished = static_cast<Page&>(*event.target);
    finished.removeEventListener(Page::ON_CLEAR, this);
    release(finished);
    if (_page.get() == &finished)
        _page.reset();

    if (!_pageClass)
        clear();
    else if (!atOnce && !_page)
        createPage();
}

void PageManager::clear() {
    // With `atOnce` several pages may be leaving; the last of them clears the level.
    if (!children().empty())
        return;
    if (_level == 0) {
        dispatchEvent(VIEW_CLEAR_HANDLER);
    } else if (_kill) {
        const auto self = shared_from_this();
        leaveModel();
        dispatchEvent(Page::ON_PAGE_MANAGER_CLEAR);
        release(*this);
    }
}

void PageManager::leaveModel() const {
    if (Model::hasInstance())
        Model::removePageManager(this, _level, _viewId);
}

std::string PageManager::toString() const {
    return base::concat("[ PageManager ][_viewId: ", _viewId, "][_level: ", _level, ']');
}

} // namespace quillaby

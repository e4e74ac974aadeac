/*
 * Keeps the state that the framework shares, most of it in tables by layer id, and tells listeners
 * when parts of it change. Navigation begins in `getURL`, which passes the address to an address
 * holder; the controller answers the holder's event with a chain for `setViewState`, which stores
 * it, updates one page manager and sends the view events. Page managers are registered by level
 * within their layer.
 */
#include "quillaby/framework/model/Model.h"

#include "base/Text.h"
#include "quillaby/framework/controller/lumoaddress/LumoAddress.h"
#include "quillaby/framework/controller/viewaddress/ViewAddress.h"
#include "quillaby/framework/model/LoaderQueue.h"
#include "quillaby/framework/model/SharedObject.h"
#include "quillaby/framework/view/pageManager/PageManager.h"

namespace quillaby {
namespace {

// Hands out a copy and never inserts, so asking about an unknown layer does not make it look like
// an added one.
template <typename Value>
Value valueOf(const Model::ByName<Value>& table, std::string_view viewId) {
    const auto found = table.find(viewId);
    return found == table.end() ? Value() : found->second;
}

/// Deeper levels get their entries when the new pages' own managers reach the stage.
void handOverFirstChange(const Chain& chain, const std::vector<PageManager*>& managers) {
    // Going from a, b, c to a, x, c gives x to level 1 and stops there. A chain shorter than the
    // list gives null to the first manager past its end that still holds an entry. Unfilled levels
    // are null and are skipped.
    for (int level = 0; level < std::ssize(managers); ++level) {
        if (managers[level] && managers[level]->pageData() != chain.at(level)) {
            managers[level]->setPageData(chain.at(level));
            return;
        }
    }
}

} // namespace

Model::Model() : _loader(std::make_unique<LoaderQueue>("mainLoader")) {
    addView(DEFAULT_VIEW);
}

// Defined here because deleting the loader through its unique_ptr needs the complete LoaderQueue
// type.
Model::~Model() = default;

// "menu#/a" opens "/a" on the layer menu, and "/a" alone opens it on `viewId`. On the default
// layer any dot sends the address to the system browser, even one in a query such as "/a?v=1.5".
// Null does nothing.
void Model::getURL(OptionalText url, std::string_view viewId) {
    if (!url)
        return;
    const std::string_view layer = base::contains(*url, "#") ? base::beforeFirst(*url, "#") : viewId;
    const std::string address(base::afterLast(*url, "#"));
    if (layer != DEFAULT_VIEW)
        ViewAddress::setValue(base::concat(layer, '#', address));
    else if (base::contains(address, "http://") || base::contains(address, "."))
        LumoAddress::href(address);
    else
        LumoAddress::setValue(address);
}

void Model::setViewState(Chain chain, std::string_view viewId) {
    const std::string layer(viewId);
    // Stored before managers and listeners are called, so that they read the new chain. The copy
    // leaves `chain` usable below.
    getInstance()._viewState[layer] = chain;
    handOverFirstChange(chain, valueOf(PMS(), layer));
    dispatchEvent(VIEW_CHANGED);
    // For a layer called "menu" this is "MENU_VIEW_CHANGED".
    dispatchEvent(base::toUpper(layer) + "_VIEW_CHANGED");
    if (layer == DEFAULT_VIEW)
        dispatchEvent(DEFAULT_VIEW_CHANGED);
}

Chain Model::getViewState(std::string_view viewId) {
    return valueOf(getInstance()._viewState, viewId);
}

// One blank entry stands in until the first address is shown, so the chain has a level 0 but empty
// URLs.
void Model::addViewState(std::string_view viewId) {
    getInstance()._viewState[std::string(viewId)].entries = {std::make_shared<StructureObj>()};
}

std::string Model::getFullURL(std::string_view viewId) {
    return getViewState(viewId).fullUrl();
}

// For the chain a, b, c, level 2 gives "a/b/" and level 0 gives nothing. A level past the end
// gives the whole chain.
std::string Model::getBaseURL(int level, std::string_view viewId) {
    const Chain chain = getViewState(viewId);
    std::string url;
    for (int above = 0; above < level && above < chain.size(); ++above)
        url += chain.urlAt(above) + "/";
    return url;
}

void Model::setStructureData(const base::Xml& registry, std::string_view viewId) {
    setStructureData(Utils::getStructureObj(registry), viewId);
}

// Also discards the layer's present chain, whose entries belong to the old tree. No event is sent.
void Model::setStructureData(PageTree tree, std::string_view viewId) {
    addViewState(viewId);
    structureData()[std::string(viewId)] = std::move(tree);
}

PageTree Model::getStructureData(std::string_view viewId) {
    return valueOf(structureData(), viewId);
}

void Model::setHomeURL(std::string_view url, std::string_view viewId) {
    getInstance()._homeURLs[std::string(viewId)] = url;
}

std::string Model::getHomeURL(std::string_view viewId) {
    return valueOf(getInstance()._homeURLs, viewId);
}

// Levels may register in any order, gaps being filled with null, but must not be negative. The
// pointers are not owned, so a manager has to be removed before it dies.
void Model::addPageManager(PageManager* manager, int level, std::string_view viewId) {
    std::vector<PageManager*>& managers = PMS()[std::string(viewId)];
    if (level >= std::ssize(managers))
        managers.resize(level + 1);
    managers.at(level) = manager;
}

// A manager that was already replaced at its level changes nothing. Otherwise all deeper levels
// are dropped along with it. The `find` cannot miss, since the manager was just found in that
// layer.
void Model::removePageManager(const PageManager* manager, int level, std::string_view viewId) {
    if (manager && getPageManagerByLevel(level, viewId) == manager)
        PMS().find(viewId)->second.resize(level);
}

PageManager* Model::getPageManagerByLevel(int level, std::string_view viewId) {
    const auto managers = valueOf(PMS(), viewId);
    return level >= 0 && level < std::ssize(managers) ? managers[level] : nullptr;
}

void Model::addPageManagerClass(std::string_view className, PageClass pageClass, std::string_view viewId) {
    getInstance()._pageManagerClasses[std::string(viewId)][std::string(className)] = std::move(pageClass);
}

// Points into the registry, so the result must not be kept beyond `removeView` of that layer.
const Model::ByName<PageClass>* Model::getPageManagerClasses(std::string_view viewId) {
    const auto& registries = getInstance()._pageManagerClasses;
    const auto found = registries.find(viewId);
    return found == registries.end() ? nullptr : &found->second;
}

void Model::addView(std::string_view viewId) {
    PMS()[std::string(viewId)].clear();
    // The cleared address lets a new layer open the address that was opened last. The default
    // layer must skip this: the constructor adds it, and Framework builds its Model before its
    // ViewAddress.
    if (viewId != DEFAULT_VIEW)
        ViewAddress::clear();
}

// The page tree, home URL and parameters stay for a layer that is added again. Address events for
// the layer are ignored from here on.
void Model::removeView(std::string_view viewId) {
    const std::string layer(viewId);
    PMS().erase(layer);
    getInstance()._pageManagerClasses.erase(layer);
    getInstance()._viewState.erase(layer);
}

void Model::setParameters(Parameters parameters, std::string_view viewId) {
    getInstance()._parameters[std::string(viewId)] = std::move(parameters);
}

Parameters Model::getParameters(std::string_view viewId) {
    return valueOf(getInstance()._parameters, viewId);
}

const std::vector<Chain>* Model::getHistory(std::string_view viewId) {
    return history().getHistory(viewId);
}

void Model::setHistory(std::vector<Chain> chains, std::string_view viewId) {
    history().setHistory(std::move(chains), viewId);
}

// A missing or empty caption gives back the key itself, which makes it visible on screen.
std::string Model::getWord(OptionalText key, bool bindOneLetterWords) {
    if (!key)
        return {};
    const std::string caption = langXml().child(*key).text();
    if (caption.empty())
        return std::string(*key);
    return bindOneLetterWords ? StringUtils::moveOneLetterWordsToNewLine(caption) : caption;
}

// Like the volume setters, stores first and sends the event even for an equal value, so a listener
// must not call the same setter unconditionally.
void Model::setViewScale(base::Point scale) {
    viewScale() = scale;
    dispatchEvent(VIEW_SCALE_UPDATED);
}

// Flushes the incoming object before keeping it. Null lets go of the present one.
void Model::setSo(std::shared_ptr<SharedObject> so) {
    if (so)
        so->flush();
    getInstance()._so = std::move(so);
}

void Model::setVolume(double volume) {
    getInstance()._volume = volume;
    dispatchEvent(VOLUME_CHANGED);
}

void Model::setUserVolume(double volume) {
    getInstance()._userVolume = volume;
    dispatchEvent(USER_VOLUME_CHANGED);
}

void Model::setFxvolume(double volume) {
    getInstance()._fxvolume = volume;
    dispatchEvent(FX_VOLUME_CHANGED);
}

void Model::setUser(amf::Value user) {
    getInstance()._user = std::move(user);
    dispatchEvent(USER_UPDATED);
}

std::string Model::getStackTraceError(const char* function, int line) {
    return base::concat("Error: Stacktrace\n\tat ", function, ':', line);
}

} // namespace quillaby

#pragma once

#include "amf/Value.h"
#include "base/Geometry.h"
#include "quillaby/framework/EventHub.h"
#include "quillaby/framework/model/Parameters.h"
#include "quillaby/framework/model/ViewStateHistory.h"
#include "quillaby/utils/structure/Utils.h"

namespace quillaby {

class Config;
class LoaderQueue;
class Page;
class PageManager;
class SharedObject;

/// Makes one page of the class.
using PageClass = std::function<std::shared_ptr<Page>()>;

template <typename PageType>
[[nodiscard]] PageClass pageClass() {
    return [] { return std::make_shared<PageType>(); };
}

/// The framework's one store and event hub, and the single entry to navigation.
///
/// Most of its state is kept per layer; `viewId` names the layer. Opening an address replaces that
/// state before `getURL` returns, so chains, parameters and texts are handed out as copies.
class Model final : public EventHub<Model> {
public:
    template <typename Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view DEFAULT_VIEW = "lumoAddress";

    /// Sent for every address and again for every nested page manager that it brings to the stage,
    /// each time followed by the layer's own event: its id in capitals and "_VIEW_CHANGED".
    static constexpr std::string_view VIEW_CHANGED = "onViewChanged";
    static constexpr std::string_view TESSEL_VIEW_CHANGED = "S_VIEW_CHANGED";
    static constexpr std::string_view TASK_VIEW_CHANGED = "T_VIEW_CHANGED";
    static constexpr std::string_view DEFAULT_VIEW_CHANGED = "defaultViewChanged";
    static constexpr std::string_view PARAMETERS_CHANGED = "onParametersChanged";
    static constexpr std::string_view HIDE_APP_PRELOADER = "hideAppPreloader";
    static constexpr std::string_view VIEW_SCALE_UPDATED = "viewScaleUpdated";
    static constexpr std::string_view USER_UPDATED = "userUpdated";
    static constexpr std::string_view VOLUME_CHANGED = "volumeChanged";
    static constexpr std::string_view USER_VOLUME_CHANGED = "userVolumeChanged";
    static constexpr std::string_view FX_VOLUME_CHANGED = "fxVolumeChanged";
    static constexpr std::string_view STRUCTURE_UPDATED = "structureUpdated";

    Model();
    ~Model();

    // Navigation and view state

    /// Opens an address; an absent one does nothing, and "o#Popup" names its own layer.
    static void getURL(OptionalText url, std::string_view viewId = DEFAULT_VIEW);
    /// Hands the first level that differs to its page manager, and announces the change.
    static void setViewState(Chain chain, std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static Chain getViewState(std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static Chain viewState() { return getViewState(); }
    /// Makes the layer's chain one new, empty entry.
    static void addViewState(std::string_view viewId = DEFAULT_VIEW);
    /// Empty while the layer shows no page.
    [[nodiscard]] static std::string getFullURL(std::string_view viewId = DEFAULT_VIEW);
    /// The urls of the first `level` entries, each followed by "/".
    [[nodiscard]] static std::string getBaseURL(int level, std::string_view viewId = DEFAULT_VIEW);

    // Page trees and home addresses

    static void setStructureData(const base::Xml& registry, std::string_view viewId = DEFAULT_VIEW);
    static void setStructureData(PageTree tree, std::string_view viewId = DEFAULT_VIEW);
    /// Null for a layer without a tree.
    [[nodiscard]] static PageTree getStructureData(std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static ByName<PageTree>& structureData() { return getInstance()._structureData; }
    /// The main layer's registry.
    [[nodiscard]] static base::Xml structureXml() { return getInstance()._structureXml; }
    static void setStructureXml(base::Xml registry) { getInstance()._structureXml = std::move(registry); }
    static void setHomeURL(std::string_view url, std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static std::string getHomeURL(std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static std::string homeURL() { return getHomeURL(); }

    // Page managers and page classes

    /// Each layer's managers by level. A manager leaves the list when it ends, at the latest.
    [[nodiscard]] static ByName<std::vector<PageManager*>>& PMS() { return getInstance()._pageManagers; }
    static void addPageManager(PageManager* manager, int level, std::string_view viewId = DEFAULT_VIEW);
    /// Cuts the layer's list at that level, if the manager still stands there.
    static void removePageManager(const PageManager* manager, int level,
                                  std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static PageManager* getPageManagerByLevel(int level,
                                                            std::string_view viewId = DEFAULT_VIEW);
    static void addPageManagerClass(std::string_view className, PageClass pageClass,
                                    std::string_view viewId = DEFAULT_VIEW);
    /// Null when nothing was registered for the layer.
    [[nodiscard]] static const ByName<PageClass>*
    getPageManagerClasses(std::string_view viewId = DEFAULT_VIEW);
    static void addView(std::string_view viewId = DEFAULT_VIEW);
    static void removeView(std::string_view viewId = DEFAULT_VIEW);

    // Parameters and history

    static void setParameters(Parameters parameters, std::string_view viewId = DEFAULT_VIEW);
    /// Those of the layer's last address, and its raw query as "string". Empty before its first address.
    [[nodiscard]] static Parameters getParameters(std::string_view viewId = DEFAULT_VIEW);
    [[nodiscard]] static Parameters parameters() { return getParameters(); }
    [[nodiscard]] static ViewStateHistory& history() { return getInstance()._history; }
    [[nodiscard]] static const std::vector<Chain>* getHistory(std::string_view viewId = DEFAULT_VIEW);
    static void setHistory(std::vector<Chain> chains, std::string_view viewId = DEFAULT_VIEW);

    // Language, scale and storage

    [[nodiscard]] static base::Xml langXml() { return getInstance()._langXml; }
    static void setLangXml(base::Xml document) { getInstance()._langXml = std::move(document); }
    /// The caption that the language file has for the key, or else the key itself.
    [[nodiscard]] static std::string getWord(OptionalText key, bool bindOneLetterWords = false);
    [[nodiscard]] static std::string& LANG() { return getInstance()._lang; }

    /// The screen's size against the design size. Writing its fields sends no event.
    [[nodiscard]] static base::Point& viewScale() { return getInstance()._viewScale; }
    static void setViewScale(base::Point scale);

    /// Null until it is set.
    [[nodiscard]] static std::shared_ptr<SharedObject> so() { return getInstance()._so; }
    /// Flushes it at once; a refused flush is ignored.
    static void setSo(std::shared_ptr<SharedObject> so);

    static void hideAppPreloader() { dispatchEvent(HIDE_APP_PRELOADER); }

    // Kept for whichever app wants them

    [[nodiscard]] static double volume() { return getInstance()._volume; }
    static void setVolume(double volume);
    [[nodiscard]] static double userVolume() { return getInstance()._userVolume; }
    static void setUserVolume(double volume);
    [[nodiscard]] static double fxvolume() { return getInstance()._fxvolume; }
    static void setFxvolume(double volume);
    [[nodiscard]] static amf::Value user() { return getInstance()._user; }
    static void setUser(amf::Value user);
    [[nodiscard]] static std::shared_ptr<Config>& config() { return getInstance()._config; }
    [[nodiscard]] static std::string& SERWER() { return getInstance()._server; }
    [[nodiscard]] static std::string& LOCAL_SERWER() { return getInstance()._localServer; }
    [[nodiscard]] static LoaderQueue& loader() { return *getInstance()._loader; }

    /// Names the calling line, for debugging.
    [[nodiscard]] static std::string getStackTraceError(const char* function = __builtin_FUNCTION(),
                                                        int line = __builtin_LINE());
    /// Has the object measure itself.
    static void setSize(const auto& object) { static_cast<void>(object.height()); }

private:
    ByName<std::string> _homeURLs;
    ByName<PageTree> _structureData;
    ByName<Chain> _viewState;
    ByName<Parameters> _parameters;
    ByName<std::vector<PageManager*>> _pageManagers;
    ByName<ByName<PageClass>> _pageManagerClasses;
    ViewStateHistory _history;
    base::Xml _structureXml;
    base::Xml _langXml;
    base::Point _viewScale{1, 1};
    std::shared_ptr<SharedObject> _so;
    std::string _lang = "pl";
    double _volume = 0.5;
    double _userVolume = 0.4;
    double _fxvolume = 0.8;
    amf::Value _user;
    std::shared_ptr<Config> _config;
    std::string _server;
    std::string _localServer;
    std::unique_ptr<LoaderQueue> _loader;
};

} // namespace quillaby

#pragma once

#include "quillaby/framework/view/pageManager/PageManager.h"

namespace quillaby {

/// The lifecycle of a page, without animation. An app's pages derive from TesselPage.
///
/// `activate` puts the nested manager on the stage, which builds the sub-pages, and then calls `init`.
/// `hide` lets the sub-pages leave, and then calls `hideAndDestroy`. That must end in `destroyPage`,
/// at once or after an animation: until then the next page of this level is not built.
class Page : public display::Sprite {
public:
    static constexpr std::string_view ON_PAGE_MANAGER_CLEAR = "onPageManagerClear";
    static constexpr std::string_view ON_HIDE = "onHide";
    static constexpr std::string_view ON_CLEAR = "onClear";
    static constexpr std::string_view ON_LOAD_PAGE = "onLoadPage";

    /// For the page's manager. While the page is active, a second call only replaces the entry.
    void activate(Entry entry);
    void hide();

    /// The page's entry. Never null, but still empty in the constructor.
    [[nodiscard]] const Entry& data() const { return _data; }
    void setData(Entry entry);

    /// From `activate` until `hide`.
    [[nodiscard]] bool active() const { return _active; }
    /// Whether the layer's address ends at this page.
    [[nodiscard]] bool current() const;
    /// The manager of the sub-pages; null once they have left for good.
    [[nodiscard]] std::shared_ptr<PageManager> pageManager() const { return _pageManager; }

    [[nodiscard]] bool freeze() const { return _freeze; }
    void setFreeze(bool freeze);

    std::string viewId;
    /// When the page was made, in milliseconds since the app started.
    std::uint32_t key = 0;
    int pageManagerLevel = 0;

protected:
    /// Makes a manager from its level, `autoFirstPage`, `atOnce`, layer and owner's entry.
    using PageManagerClass = std::shared_ptr<PageManager> (*)(int, bool, bool, std::string_view, Entry);

    template <typename Manager>
    [[nodiscard]] static PageManagerClass managerClass() {
        return [](auto... arguments) -> std::shared_ptr<PageManager> {
            return std::make_shared<Manager>(arguments...);
        };
    }

    virtual void loadData() { initialize(); }
    virtual void initialize();
    /// Builds the page's content, above its sub-pages. This one draws a red rectangle.
    virtual void init();
    virtual void individualHide();
    virtual void hideAndDestroy() { destroyPage(); }
    virtual void freezeIt() {}
    virtual void unfreeze() {}

    /// The two steps of `initialize`.
    void createPageManager();
    void addPageManagerAndInit();

    /// Tells the manager that the page has finished.
    void destroyPage() { dispatchEvent(ON_CLEAR); }

    PageManagerClass pageManagerClass = managerClass<PageManager>();

private:
    void onPageManagerClear();

    Entry _data = std::make_shared<StructureObj>();
    std::shared_ptr<PageManager> _pageManager;
    bool _active = false;
    bool _freeze = true;
    bool _awaitingInit = false;
};

} // namespace quillaby

#pragma once

#include "display/Sprite.h"
#include "quillaby/framework/model/Model.h"

namespace quillaby {

/// The host of one level of a layer: it makes the page of the entry it is given, after the page it
/// showed before has left. Nothing happens until it reaches the stage.
///
/// This plain one only removes what has finished; TesselPageManager disposes it.
class PageManager : public display::Sprite {
public:
    /// Level 0 shows nothing.
    static constexpr std::string_view VIEW_CLEAR_HANDLER = "viewClearHandler";
    /// The shown page has started to leave.
    static constexpr std::string_view PAGE_HIDE = "pageHide";

    explicit PageManager(int level = 0, bool autoFirstPage = false, bool atOnce = false,
                         std::string_view viewId = Model::DEFAULT_VIEW, Entry ownerData = nullptr);
    ~PageManager() override;

    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] const std::string& viewId() const { return _viewId; }
    /// The page it shows or is still hiding; null when it is empty.
    [[nodiscard]] std::shared_ptr<Page> currentPage() const { return _page; }

    /// The entry it holds or is about to show; null for none.
    [[nodiscard]] const Entry& pageData() const { return _pageData; }
    void setPageData(Entry entry);

    /// For the owner page, when that is to leave: empties the level for good, and sends
    /// Page::ON_PAGE_MANAGER_CLEAR once its pages have left. Later entries are ignored, since a page
    /// made for one would keep the owner from ever leaving.
    void kill();

    [[nodiscard]] std::string toString() const;

    /// A new page is made at once, while the previous one still leaves.
    bool atOnce;
    /// Carried for the owner; it is the address controller that descends into child pages.
    bool autoFirstPage;
    bool randomPage = false;

protected:
    /// Runs when the manager has reached the stage and taken its entry.
    virtual void init() {}
    /// Lets go of a finished page, or of this manager when its level is gone.
    virtual void release(display::DisplayObject& finished) { finished.removeFromParent(); }

    void build() override;
    void onDispose() override { leaveModel(); }

private:
    void show(Entry entry);
    void createPage();
    void hidePage();
    void onPageClear(base::Event& event);
    void clear();
    void leaveModel() const;

    int _level;
    std::string _viewId;
    /// The owner page's entry.
    Entry _data;
    std::shared_ptr<Page> _page;
    /// Empty while the entry held shows no page.
    PageClass _pageClass;
    Entry _pageData;
    bool _kill = false;
};

} // namespace quillaby

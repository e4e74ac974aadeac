#pragma once

#include "zok/view/Design.h"
#include "zok/view/pages/over/search/SearchItemData.h"

namespace controls {
class List;
}

namespace zok {

/// The scrolling list of a search's hits. The first one that is picked opens beneath the menu.
class SearchReultList final : public Sprite {
public:
    /// A hit was picked, and the menu is about to close.
    static constexpr std::string_view CLOSE_ME = "closeMe";

    explicit SearchReultList(HitGroups data) : _groups(std::move(data)) {}

    void destroy() {}

protected:
    void build() override;

private:
    void openSelectedHit();

    HitGroups _groups;
    std::shared_ptr<controls::List> _list;
};

} // namespace zok

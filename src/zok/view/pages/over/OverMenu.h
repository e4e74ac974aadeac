#pragma once

#include "zok/view/pages/SlidingPanel.h"

namespace zok {

class OverAccords;
class SearchResults;
class SearchView;

/// The main menu: the entry's `menuBtns`, the search band and the entry's `accords`.
/// From the first search until it closes it shows only the band and the results.
class OverMenu final : public SlidingPanel {
public:
    void destroy() override;

protected:
    void init() override;

private:
    void addButton(const Xml& borderBtn, double y);
    void onSearch();
    void makeRoomForResults();
    void showResults();

    std::vector<std::shared_ptr<DisplayObject>> _buttons;
    std::shared_ptr<SearchView> _search;
    std::shared_ptr<OverAccords> _accords;
    std::shared_ptr<SearchResults> _results;
    bool _menuHidden = false;
};

} // namespace zok

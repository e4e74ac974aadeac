#pragma once

#include "zok/view/pages/SlidingPage.h"
#include "zok/view/pages/modules/news/NewsData.h"

namespace zok {

/// A page whose entry has news or certificates for children. It reads their module once in a run.
class NewsSection : public SlidingPage {
protected:
    /// Ends in `showItems`, perhaps before it returns, or in a message that there are none.
    void loadItems();
    /// There is at least one.
    virtual void showItems(const std::vector<Entry>& items) = 0;

private:
    void onItems();

    std::optional<NewsData> _module;
};

} // namespace zok

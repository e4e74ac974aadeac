#pragma once

#include "zok/view/pages/modules/SectionPage.h"

namespace zok {

/// A page whose entry has news or certificates for children. It reads their module once in a run.
class NewsSection : public SectionPage {
protected:
    /// Ends in `showItems`, perhaps before it returns, or in a note on the page that there are none.
    void loadItems();
    /// There is at least one.
    virtual void showItems(const std::vector<Entry>& items) = 0;

private:
    void initSubPage() final;
    void showNoContent();
};

} // namespace zok

#pragma once

#include "zok/model/data/ModuleData.h"
#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// A page whose items come from a content module and are shown as its sub-pages.
class SectionPage : public SlidingPage {
public:
    /// That of this opening; null when the entries of an earlier one were used again.
    [[nodiscard]] const ModuleData* moduleData() const { return _moduleData.get(); }

protected:
    /// Shows the loading indicator while the module loads and for `pause` seconds more, and then calls
    /// `initSubPage`, unless the page has started leaving.
    void loadModule(std::unique_ptr<ModuleData> module, double pause);
    /// Opens an item, now that the entry has its children.
    virtual void initSubPage() = 0;

private:
    std::unique_ptr<ModuleData> _moduleData;
};

} // namespace zok

#pragma once

#include "zok/model/data/ModuleData.h"
#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// A page whose items come from a content module and become the children of its entry.
class SectionPage : public SlidingPage {
public:
    /// That of this opening; null when the entries of an earlier one were used again.
    [[nodiscard]] const ModuleData* moduleData() const { return _moduleData.get(); }

protected:
    /// Shows the loading indicator while the module loads and for `pause` seconds more, and then calls
    /// `initSubPage`, unless the user has gone. Without a pause that may happen before this returns.
    void loadModule(std::shared_ptr<ModuleData> module, double pause = 0);
    /// Shows the items or opens one, now that the entry has its children. There may be none.
    virtual void initSubPage() = 0;

private:
    std::shared_ptr<ModuleData> _moduleData;
};

} // namespace zok

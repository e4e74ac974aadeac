#pragma once

#include "quillaby/framework/view/pageManager/PageManager.h"

namespace quillaby {

/// The page manager of an app: it disposes each finished page, and itself when its level is gone.
class TesselPageManager : public PageManager {
public:
    explicit TesselPageManager(int level = 0, bool autoFirstPage = false, bool atOnce = false,
                               std::string_view viewId = "tessel", Entry ownerData = nullptr)
        : PageManager(level, autoFirstPage, atOnce, viewId, std::move(ownerData)) {}

protected:
    void release(display::DisplayObject& finished) override { finished.dispose(); }
};

} // namespace quillaby

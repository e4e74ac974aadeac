#pragma once

#include "quillaby/framework/view/pageManager/TesselPage.h"
#include "zok/view/Design.h"

namespace zok {

/// A page of the over layer that slides down from above the screen, and back up before it ends.
class SlidingPanel : public quillaby::TesselPage {
protected:
    void slideIn();
    void hideAndDestroy() override;
};

} // namespace zok

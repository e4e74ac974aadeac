#pragma once

#include "quillaby/framework/view/pageManager/TesselPage.h"

namespace zok {

/// An empty page that leaves at once. It closes a popup, or makes the next address count as a change.
class BlankDelayPage : public quillaby::TesselPage {
protected:
    void hideAndDestroy() override { destroy(); }
};

} // namespace zok

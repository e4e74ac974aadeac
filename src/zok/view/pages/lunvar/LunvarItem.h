#pragma once

#include "quillaby/framework/view/pageManager/TesselPage.h"

namespace zok {

/// An empty page that leaves at once, without a slide.
class LunvarItem final : public quillaby::TesselPage {
protected:
    void hideAndDestroy() override { destroy(); }
};

} // namespace zok

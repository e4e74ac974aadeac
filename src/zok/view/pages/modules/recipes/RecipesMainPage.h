#pragma once

#include "zok/view/pages/modules/SectionPage.h"

namespace zok {

/// A section of recipes. It opens the first one, unless its address names another.
class RecipesMainPage final : public SectionPage {
protected:
    void init() override;
    void initSubPage() override;
};

} // namespace zok

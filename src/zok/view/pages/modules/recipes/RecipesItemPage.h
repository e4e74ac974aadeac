#pragma once

#include "zok/view/pages/modules/contentPage/ItemPage.h"

namespace zok {

/// One recipe, with a button to send it.
class RecipesItemPage final : public ItemPage {
protected:
    void init() override;
    void onShowAnim() override { AppModel::setAplaPrc(0.4); }
    void hideAndDestroy() override;
};

} // namespace zok

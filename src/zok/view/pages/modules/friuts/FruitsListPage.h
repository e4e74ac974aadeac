#pragma once

#include "zok/view/pages/modules/friuts/FruitsDataPage.h"

namespace controls {
class ItemRenderer;
}

namespace zok {

/// The products of a month, or all of them, listed under their initials. It reopens where the user left it.
class FruitsListPage final : public FruitsDataPage {
protected:
    void init() override;
    void initSubPage() override;

private:
    void addList();
    void openProduct(const controls::ItemRenderer& row) const;
};

} // namespace zok

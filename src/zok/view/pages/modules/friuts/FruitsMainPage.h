#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

/// The start of the seasonal guide: a grid of the twelve months, and a button for all products.
class FruitsMainPage final : public SlidingPage {
protected:
    void init() override;

private:
    void addGrid(double headingBottom);
    void addShowAllButton(double top);
};

} // namespace zok

#pragma once

#include "zok/view/pages/SlidingPage.h"
#include "zok/view/pages/modules/friuts/FruitsData.h"

namespace zok {

/// A page that loads the products of a month, or all of them, and says so when there are none.
class FruitsDataPage : public SlidingPage {
protected:
    /// The month that the address asks for, as a filter of FruitsData.
    [[nodiscard]] static std::optional<std::string> monthFilterOfAddress();

    void loadAndSlideIn(std::optional<std::string> monthFilter);
    /// The products are the entry's children by now; there may be none.
    virtual void onData() = 0;

    [[nodiscard]] const FruitsData& fruits() const { return *_fruits; }
    [[nodiscard]] bool hasProducts() const { return !data()->childrens.isEmpty(); }
    void showEmptyMonth();

private:
    std::optional<FruitsData> _fruits;
};

} // namespace zok

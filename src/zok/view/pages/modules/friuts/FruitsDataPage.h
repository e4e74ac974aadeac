#pragma once

#include "zok/view/pages/modules/SectionPage.h"
#include "zok/view/pages/modules/friuts/FruitsData.h"

namespace zok {

/// A page that loads the products of a month, or all of them, and says so when there are none.
class FruitsDataPage : public SectionPage {
protected:
    /// The month that the address asks for, as a filter of FruitsData.
    [[nodiscard]] static std::optional<std::string> monthFilterOfAddress();

    void loadAndSlideIn(std::optional<std::string> monthFilter);

    [[nodiscard]] const FruitsData& fruits() const { return *_fruits; }
    [[nodiscard]] bool hasProducts() const { return !data()->childrens.isEmpty(); }
    void showEmptyMonth();

private:
    std::shared_ptr<FruitsData> _fruits;
};

} // namespace zok

#pragma once

#include "zok/view/pages/modules/friuts/FruitsDataPage.h"

namespace zok {

/// Hosts the product pages: it opens the one that the address names, and lays the letter strip over them.
class FilterFruitsMainPage final : public FruitsDataPage {
public:
    static constexpr std::string_view URL = "FilterFruitsMainPage";
    /// The flag of the router's entry that tells its products that the letter strip lies over them.
    static constexpr std::string_view WITH_LETTER_STRIP = "withLetterStrip";

protected:
    void init() override { loadAndSlideIn(monthFilterOfAddress()); }
    void initSubPage() override;
    void hideAndDestroy() override;

private:
    void openProduct() const;
    void addAlphabet();
};

} // namespace zok

#pragma once

#include "zok/view/pages/modules/SectionPage.h"

namespace zok {

/// A section of tips. It opens the stored tip of the day, the tip that its address asks for, or a random one.
class ShakerMainPage final : public SectionPage {
protected:
    void init() override;
    void initSubPage() override;
    void onShowAnim() override { AppModel::setAplaPrc(0.3); }
    void hideAndDestroy() override;

private:
    [[nodiscard]] bool hasTip(std::string_view address) const;
    [[nodiscard]] std::optional<std::string> pickTip() const;
    void storeTipOfTheDay(const std::string& address) const;

    /// Whether today's tip has been picked already.
    bool _reopen = false;
};

} // namespace zok

#pragma once

#include "zok/view/pages/modules/contentPage/ItemPage.h"

namespace zok {

/// One challenge on the panel of its section. Before the first one lies the campaign's start page.
class ChallengesItem final : public ItemPage {
protected:
    void init() override;
    void initClasses() override;
    bool movePrev() override;
    /// A way back stays with the challenges from one to the next.
    [[nodiscard]] std::string neighbourQuery() const override { return wayBackQuery(); }
};

} // namespace zok

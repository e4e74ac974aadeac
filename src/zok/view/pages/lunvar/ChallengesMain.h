#pragma once

#include "zok/view/pages/modules/SectionPage.h"

namespace zok {

/// The section of the campaign's challenges: an introduction, and a panel that shows one challenge.
class ChallengesMain final : public SectionPage {
public:
    /// The field of the section's entry that tells the challenges where the panel begins.
    static constexpr std::string_view PANEL_TOP = "topTextHeight";

protected:
    void init() override;
    void hideAndDestroy() override;
    void initSubPage() override;
};

} // namespace zok

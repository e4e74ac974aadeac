#pragma once

#include "zok/view/pages/modules/Neighbour.h"
#include "zok/view/pages/modules/contentPage/ContentPage.h"

namespace zok {

/// A content page for one item of a section. Swipes and the bottom bar's arrows step to the items that
/// its entry names as `prev` and `next`.
class ItemPage : public ContentPage {
protected:
    ItemPage() { _gapDefault = 36; }

    /// Also starts listening to the arrows.
    void showContent() override;
    bool movePrev() override { return stepTo({"prev", Anim::FROM_LEFT}); }
    bool moveNext() override { return stepTo({"next", Anim::FROM_RIGHT}); }
    void clearArrowsHandler() override { _untilMoved.cancel(); }

    /// What follows the path in a neighbour's address.
    [[nodiscard]] virtual std::string neighbourQuery() const { return {}; }
    /// The section's entry; never null.
    [[nodiscard]] Entry section() const;
    /// Takes the section's `directions` when they allow swiping. To be called before `showContent`.
    void swipeLikeSection();
    /// Adds a framed button after the last item.
    void addButton(std::string_view caption, base::Listener onTap);

    /// Owns what must not react any more once a move has started, or the page is leaving.
    [[nodiscard]] const base::Owner& untilMoved() const { return _untilMoved; }

private:
    bool stepTo(const Neighbour& neighbour);

    base::Scope _untilMoved{&whileShown()};
};

} // namespace zok

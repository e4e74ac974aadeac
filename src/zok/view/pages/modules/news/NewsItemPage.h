#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

class NewsImage;

/// One news item or certificate: a picture above a frame with its text and arrows to its neighbours.
class NewsItemPage final : public SlidingPage {
public:
    /// The entry's field with a neighbour's url, the side that it comes from, and its arrow's texture.
    struct Neighbour {
        std::string_view field;
        std::string_view from;
        std::string_view arrow;
    };

    void onShowAnim() override;

protected:
    void init() override;
    void hideAndDestroy() override;
    [[nodiscard]] Anim& transition() const override { return AppModel::anim1(); }

private:
    /// Each takes the place on the stage that it is to fill.
    void addArrow(const Neighbour& neighbour, const Rect& place);
    void addText(const Rect& place);
    void addExtraButton(const Rect& place);

    void goTo(const Neighbour& neighbour);
    /// False at an end of the section.
    bool swipeTo(const Neighbour& neighbour);

    std::shared_ptr<NewsImage> _picture;
};

} // namespace zok

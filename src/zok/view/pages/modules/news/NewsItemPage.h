#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace zok {

class NewsImage;
struct Neighbour;

/// One news item or certificate: a picture above a frame with its text and arrows to its neighbours.
class NewsItemPage final : public SlidingPage {
public:
    /// Where the frame of the text stands, below the picture.
    [[nodiscard]] static Rect frameArea();

protected:
    void init() override;
    void onShowAnim() override;
    void hideAndDestroy() override;
    [[nodiscard]] Anim& transition() const override { return AppModel::anim1(); }

private:
    /// Each takes the place on the stage that it is to fill.
    void addArrow(const Neighbour& neighbour, std::string_view icon, const Rect& place);
    void addText(const Rect& place);
    void addExtraButton(const Rect& place);

    /// False at an end of the section.
    bool swipeTo(const Neighbour& neighbour);

    std::shared_ptr<NewsImage> _picture;
};

} // namespace zok

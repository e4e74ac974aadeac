#pragma once

#include "zok/view/Design.h"

namespace zok {

class AppScrollContainer;
class ItemImage;

/// The fish that `AppModel::screenData` holds: its names and picture on a light band, its description
/// and the buying advice. The picture grows as the text is pulled down, and shrinks as it scrolls up.
class FishesContentScreen final : public Sprite {
protected:
    void build() override;

private:
    /// The last one made is the one that the band follows.
    std::shared_ptr<ItemImage> makePicture(const Xml& element);
    void followScroll();

    std::shared_ptr<Quad> _band;
    std::shared_ptr<AppScrollContainer> _column;
    std::shared_ptr<ItemImage> _picture;
};

} // namespace zok

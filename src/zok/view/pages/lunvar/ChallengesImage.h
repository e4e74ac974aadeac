#pragma once

#include "zok/view/pages/modules/contentPage/items/ItemImage.h"

namespace zok {

/// A challenge's picture across the stage, and under it how many people the challenge needs.
class ChallengesImage final : public ItemImage {
public:
    using ItemImage::ItemImage;

protected:
    void checkImgData() override;
    void addPrelaoder() override;
    void gotImg() override;

private:
    void addTarget();
};

} // namespace zok

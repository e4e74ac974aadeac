#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

namespace zok {

/// Darkens the background as far as `aplaPrc` of the app model asks.
class BgApla final : public display::Sprite {
protected:
    void build() override;

private:
    void onAplaPrcChange();

    std::shared_ptr<display::Image> _image;
};

} // namespace zok

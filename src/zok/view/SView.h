#pragma once

#include "display/Sprite.h"
#include "quillaby/framework/controller/LumoAddressController.h"

namespace zok {

class BgImage;

/// The root view. From the bottom: the background, its darkening, the main pages and the over layer.
class SView final : public display::Sprite {
protected:
    void build() override { init(); }

private:
    void init();
    void onFirstBackground();

    std::shared_ptr<BgImage> _background;
    quillaby::LumoAddressController _addressController;
};

} // namespace zok

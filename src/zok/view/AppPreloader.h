#pragma once

#include "display/Sprite.h"

namespace zok {

class LaunchImage;

/// The first thing on the stage: shows the launch picture and starts the entry behind it.
class AppPreloader final : public display::Sprite {
protected:
    void build() override;

private:
    std::shared_ptr<LaunchImage> _launchImage;
};

} // namespace zok

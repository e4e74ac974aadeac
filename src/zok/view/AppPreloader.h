#pragma once

#include "display/Sprite.h"

namespace zok {

/// The first thing on the stage: shows the launch picture and starts the entry behind it.
class AppPreloader final : public display::Sprite {
protected:
    void build() override;
};

} // namespace zok

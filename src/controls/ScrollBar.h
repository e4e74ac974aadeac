#pragma once

#include "display/Quad.h"

namespace controls {

class ScrollMotion;

/// The thin mark at a scroller's right edge that tells how far down it is, and fades when it rests.
class ScrollBar final : public display::Quad {
public:
    ScrollBar();

    void follow(const ScrollMotion& motion, base::Size viewport);
    void reveal();
    void fadeOut();

private:
    bool _revealed = false;
};

} // namespace controls

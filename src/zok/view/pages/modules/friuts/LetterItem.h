#pragma once

#include "zok/view/Design.h"
#include "zok/view/pages/modules/friuts/FruitsData.h"

namespace zok {

/// One letter of the strip. On becoming active it tells in the header how many products it stands for.
class LetterItem final : public Sprite {
public:
    [[nodiscard]] static double side() { return whole(units(40)); }

    explicit LetterItem(FruitsLetter letter);

    [[nodiscard]] bool active() const { return _active; }
    void setActive(bool active);
    void destroy() { dispose(); }

    const FruitsLetter data;

private:
    bool _active = false;
};

} // namespace zok

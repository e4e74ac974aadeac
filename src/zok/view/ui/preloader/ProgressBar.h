#pragma once

#include "zok/view/Design.h"

#include <algorithm>

namespace zok {

/// A flat bar that fills from the left.
class ProgressBar final : public Sprite {
public:
    ProgressBar(double width, double height) {
        add<Quad>(width, height, WHITE, 0); // Keeps the size while the bar is empty.
        _bar = add<Quad>(width, height, AppModel::COLOR_BEIGE);
        setRatio(0);
    }

    [[nodiscard]] double ratio() const { return _bar->scaleX(); }
    void setRatio(double ratio) { _bar->setScaleX(std::clamp(ratio, 0.0, 1.0)); }

private:
    std::shared_ptr<Quad> _bar;
};

} // namespace zok

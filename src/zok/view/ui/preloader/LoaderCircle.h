#pragma once

#include "zok/view/Design.h"

namespace zok {

/// The loading indicator. It spins in irregular turns at the centre of an area's size, or of the stage.
class LoaderCircle final : public Sprite {
public:
    explicit LoaderCircle(std::optional<Rect> area = std::nullopt) : _area(area) {}

    /// Lets it swing out to the left, and then end.
    void hide();
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void turn(int leastDegrees);

    std::optional<Rect> _area;
};

} // namespace zok

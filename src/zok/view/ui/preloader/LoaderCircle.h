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

    /// That of the upright ring, so that turning it does not lay out the page around it in every frame.
    [[nodiscard]] Rect localBounds() const override { return _extent; }

protected:
    void build() override;
    void onChildBoundsChanged(DisplayObject& /*child*/) override {}

private:
    void turn(int leastDegrees);

    std::optional<Rect> _area;
    std::shared_ptr<Image> _ring;
    Rect _extent;
};

} // namespace zok

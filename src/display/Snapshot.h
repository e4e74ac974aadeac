#pragma once

#include "display/Painter.h"

namespace display {

/// The look that another object had at one moment, in that object's coordinates.
class Snapshot : public DisplayObject {
public:
    explicit Snapshot(DisplayObject& source)
        : _quads(Painter::record(source)), _bounds(source.localBounds()) {}

    [[nodiscard]] base::Rect localBounds() const override { return _bounds; }
    void render(Painter& painter) override { painter.replay(_quads); }

protected:
    void onDispose() override { _quads = {}; }

private:
    platform::DrawList _quads;
    base::Rect _bounds;
};

} // namespace display

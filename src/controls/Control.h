#pragma once

#include "display/Sprite.h"

#include <optional>

namespace controls {

/// A part of a control's look, handed in by its user. Null is no part.
using Skin = std::shared_ptr<display::DisplayObject>;

struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    [[nodiscard]] static Padding all(double space) { return {space, space, space, space}; }

    /// What is left of an area of that size, and the size that leaves room for such content.
    [[nodiscard]] base::Rect inside(base::Size size) const;
    [[nodiscard]] base::Size around(base::Size content) const;
};

/// A container with a size of its own, all of which takes touches.
///
/// Setting its width or height resizes it; an extent that was never set is what `measure` answers.
/// Its size is right as soon as any setter returns.
class Control : public display::Sprite {
public:
    static constexpr std::string_view BEGIN_INTERACTION = "beginInteraction";
    static constexpr std::string_view END_INTERACTION = "endInteraction";

    [[nodiscard]] bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] base::Rect localBounds() const override { return {0, 0, _size.width, _size.height}; }
    [[nodiscard]] DisplayObject* hitTest(base::Point point) override;

protected:
    /// The size that the content asks for. It may depend on an extent that was given.
    [[nodiscard]] virtual base::Size measure() { return {}; }
    /// Arranges the children within `size()`.
    virtual void layOut() {}
    virtual void onEnabledChanged() {}
    void onChildBoundsChanged(DisplayObject& /*child*/) override {}

    /// Measures and lays out again; a call from inside either does nothing.
    void refresh();
    /// Sets the extents that are present, and refreshes.
    void resize(std::optional<double> width, std::optional<double> height);

    [[nodiscard]] base::Size size() const { return _size; }
    [[nodiscard]] std::optional<double> givenWidth() const { return _givenWidth; }
    [[nodiscard]] std::optional<double> givenHeight() const { return _givenHeight; }

private:
    base::Size _size;
    std::optional<double> _givenWidth;
    std::optional<double> _givenHeight;
    bool _enabled = true;
    bool _refreshing = false;
};

} // namespace controls

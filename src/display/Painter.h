#pragma once

#include "display/DisplayObject.h"
#include "display/Texture.h"
#include "platform/DrawList.h"

namespace display {

/// Flattens the display tree into a draw list. It clips on the way, so the host has only quads to draw.
///
/// An object's `render` works in its own coordinates; what it changes here lasts until it returns.
class Painter {
public:
    /// Appends to `list` whatever falls inside `viewport`.
    Painter(platform::DrawList& list, const base::Rect& viewport);

    /// The present look of an object in its own coordinates, for `replay`.
    [[nodiscard]] static platform::DrawList record(DisplayObject& object);

    /// Draws a child with its own transformation and opacity.
    void draw(DisplayObject& child);

    void fill(const base::Rect& rect, Color color);
    void drawTexture(const Texture& texture, const base::Rect& rect, Color tint = WHITE);
    /// Stretches one part of the texture, given in the texture's units, over the rectangle.
    void drawPart(const Texture& texture, const base::Rect& part, const base::Rect& rect, Color tint = WHITE);
    void drawGlyph(const Texture& glyph, const base::Rect& rect, Color color);
    void replay(const platform::DrawList& recorded);

    /// Narrows the clipping; false when nothing can show any more.
    [[nodiscard]] bool clipTo(const base::Rect& rect);
    void fade(double alpha) { _state.alpha *= alpha; }
    /// Promises opaque pixels, which are cheaper to draw.
    void assumeOpaque() { _state.opaque = true; }

    /// The part of the local plane that can show.
    [[nodiscard]] base::Rect visibleArea() const;
    /// Device pixels to one local unit.
    [[nodiscard]] double pixelScale() const;

private:
    using BitmapPtr = std::shared_ptr<const platform::Bitmap>;
    using Quad = platform::DrawList::Quad;

    struct State {
        base::Matrix matrix;
        base::Rect clip;
        double alpha = 1;
        bool opaque = false;
    };

    void drawRect(const base::Rect& rect, Color tint, float source, const BitmapPtr& bitmap,
                  const base::Rect& pixels);
    void drawQuad(Quad quad, const BitmapPtr& bitmap);
    void append(const Quad& quad, const BitmapPtr& bitmap);

    platform::DrawList& _list;
    State _state;
};

} // namespace display

/*
 * Flattens display objects into quads and packs these into batches of a draw list. Every shape, a
 * replayed recording included, passes through `drawQuad`, which maps the corners with the current
 * matrix, fades their tint and drops, keeps or cuts the quad at the clip; `append` then stores it.
 * Matrix, alpha and clip build up from parent to child, and `draw` puts the parent's state back
 * afterwards, so a child's changes cannot reach its siblings.
 */
#include "display/Painter.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

using platform::DrawList;
using Vertex = DrawList::Vertex;

/// Further out than any screen, and near enough for a float to tell pixels apart.
constexpr double FAR = 1e6;

// NaN has to be caught first, because `std::clamp` would let it through. Infinite values end at
// the limits.
float toCoordinate(double value) {
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -FAR, FAR));
}

/// A convex polygon: a quad, and what is left of it after up to four straight cuts.
struct Polygon {
    // One straight cut adds at most one corner to a convex polygon, so a quad after four cuts has
    // no more than eight.
    std::array<Vertex, 8> corners;
    std::size_t count = 0;

    void add(const Vertex& corner) {
        if (count < corners.size())
            corners[count++] = corner;
    }

    /// The part where `side` × (the coordinate − `limit`) is not negative.
    [[nodiscard]] Polygon cut(float Vertex::*coordinate, double limit, float side) const {
        // Walks the edges in order, so the corners that are kept stay in order too. With `limit`
        // 10 and `side` 1, an edge from x = 4 to x = 14 has the depths -6 and 4; t is 0.6, and the
        // new corner lies at x = 10.
        Polygon kept;
        for (std::size_t index = 0; index < count; ++index) {
            const Vertex& from = corners[index];
            const Vertex& to = corners[(index + 1) % count];
            const float fromDepth = side * (from.*coordinate - static_cast<float>(limit));
            const float toDepth = side * (to.*coordinate - static_cast<float>(limit));
            if (fromDepth >= 0)
                kept.add(from);
            // Strictly less than zero: a corner that lies on the limit has depth 0 and is already
            // kept above, so it is not added twice.
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                // The texture coordinates move with the position, so a cut crops the picture and
                // does not squeeze it.
                kept.add({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t), std::lerp(from.u, to.u, t),
                          std::lerp(from.v, to.v, t), from.tint, from.source});
            }
        }
        return kept;
    }
};

base::Rect boundsOf(const DrawList::Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {left, top, right - left, bottom - top};
}

} // namespace

Painter::Painter(DrawList& list, const base::Rect& viewport) : _list(list), _state{.clip = viewport} {}

DrawList Painter::record(DisplayObject& object) {
    // Calls `render` directly and not `draw`, so the object's own transformation and alpha stay
    // out of the recording and are not applied twice on replay. The viewport is wide enough to cut
    // nothing of ordinary size.
    DrawList list;
    Painter painter(list, {-FAR, -FAR, 2 * FAR, 2 * FAR});
    object.render(painter);
    return list;
}

void Painter::draw(DisplayObject& child) {
    if (!child.visible() || child.alpha() == 0)
        return;
    // A copy, because `render` may narrow the clip, fade or assume opaque pixels, and none of that
    // may outlast the child.
    const State outer = _state;
    _state.alpha *= child.alpha();
    _state.matrix = outer.matrix * child.transform();
    // On whole pixels, text and thin frames stay sharp wherever a slide or a scroll leaves them.
    if (_state.matrix.isUpright()) {
        // Halves always go up, so 2.5 becomes 3 and -2.5 becomes -2. `std::round` would send
        // halves away from zero and make the steps uneven around it.
        _state.matrix.tx = std::floor(_state.matrix.tx + 0.5);
        _state.matrix.ty = std::floor(_state.matrix.ty + 0.5);
    }
    child.render(*this);
    _state = outer;
}

void Painter::fill(const base::Rect& rect, Color color) {
    drawRect(rect, color, DrawList::SOLID, nullptr, {});
}

void Painter::drawTexture(const Texture& texture, const base::Rect& rect, Color tint) {
    if (texture)
        drawRect(rect, tint, DrawList::PICTURE, texture.bitmap, texture.region);
}

void Painter::drawPart(const Texture& texture, const base::Rect& part, const base::Rect& rect, Color tint) {
    if (texture)
        drawRect(rect, tint, DrawList::PICTURE, texture.bitmap, texture.pixelsOf(part));
}

void Painter::drawGlyph(const Texture& glyph, const base::Rect& rect, Color color) {
    drawRect(rect, color, DrawList::GLYPHS, glyph.bitmap, glyph.region);
}

void Painter::replay(const DrawList& recorded) {
    // The recorded batches only supply the bitmaps. Each quad is batched anew under the present
    // state, and the present alpha multiplies the one already in its tint.
    for (const auto& batch : recorded.batches) {
        for (std::size_t index = 0; index < batch.quadCount; ++index) {
            const Quad& quad = recorded.quads[batch.firstQuad + index];
            drawQuad(quad, quad[0].source == DrawList::GLYPHS ? batch.glyphs : batch.picture);
        }
    }
}

bool Painter::clipTo(const base::Rect& rect) {
    // The clip is held in the draw list's coordinates, so the local rectangle is mapped before the
    // two are intersected. It can only shrink until `draw` restores the outer state.
    _state.clip = _state.clip.intersected(_state.matrix.map(rect));
    return !_state.clip.isEmpty();
}

base::Rect Painter::visibleArea() const {
    // A matrix without an inverse, as with a scale of 0, shows nothing, so the area is empty.
    const auto toLocal = _state.matrix.inverted();
    return toLocal ? toLocal->map(_state.clip) : base::Rect{};
}

double Painter::pixelScale() const {
    // The determinant is the factor by which areas grow; its root is the mean scale. Scales of 2
    // and 8 give 4, and a rotation changes nothing.
    const base::Matrix& matrix = _state.matrix;
    return std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
}

void Painter::drawRect(const base::Rect& rect, Color tint, float source, const BitmapPtr& bitmap,
                       const base::Rect& pixels) {
    // Turns bitmap pixels into shares of the bitmap: x = 64 in a bitmap 256 wide becomes u = 0.25.
    const base::Size texel = bitmap ? base::Size{1.0 / bitmap->width, 1.0 / bitmap->height} : base::Size{};
    const auto corner = [&](double x, double y, double u, double v) {
        // The cast keeps the lowest eight bits after the shift, so 0xFF8000 yields 255, 128 and 0.
        const auto channel = [tint](int shift) { return static_cast<std::uint8_t>(tint >> shift); };
        return Vertex{toCoordinate(x),
                      toCoordinate(y),
                      static_cast<float>(u * texel.width),
                      static_cast<float>(v * texel.height),
                      {channel(16), channel(8), channel(0), 255},
                      source};
    };
    drawQuad({corner(rect.x, rect.y, pixels.x, pixels.y),
              corner(rect.right(), rect.y, pixels.right(), pixels.y),
              corner(rect.right(), rect.bottom(), pixels.right(), pixels.bottom()),
              corner(rect.x, rect.bottom(), pixels.x, pixels.bottom())},
             bitmap);
}

// Takes the quad by value, since a replayed one must stay unchanged in its recording.
void Painter::drawQuad(Quad quad, const BitmapPtr& bitmap) {
    for (Vertex& vertex : quad) {
        const base::Point place = _state.matrix.map(base::Point{vertex.x, vertex.y});
        vertex.x = toCoordinate(place.x);
        vertex.y = toCoordinate(place.y);
        if (_state.alpha < 1) {
            // Colour and opacity channels shrink together, which makes the tint premultiplied:
            // 255, 128, 0, 255 at alpha 0.5 becomes 128, 64, 0, 128.
            for (auto& channel : vertex.tint)
                channel = static_cast<std::uint8_t>(std::lround(channel * _state.alpha));
        }
    }

    const base::Rect& clip = _state.clip;
    const base::Rect bounds = boundsOf(quad);
    if (clip.intersected(bounds).isEmpty())
        return;
    if (clip.contains(bounds))
        return append(quad, bitmap);

    const Polygon shown = Polygon{{quad[0], quad[1], quad[2], quad[3]}, 4}
                              .cut(&Vertex::x, clip.x, 1)
                              .cut(&Vertex::x, clip.right(), -1)
                              .cut(&Vertex::y, clip.y, 1)
                              .cut(&Vertex::y, clip.bottom(), -1);
    // Splits the convex rest into quads that all start at corner 0. Five corners give 0-1-2-3 and
    // 0-3-4-4, where the repeated corner makes the second a triangle. Fewer than three corners
    // give nothing.
    const auto& corners = shown.corners;
    for (std::size_t next = 1; next + 1 < shown.count; next += 2)
        append({corners[0], corners[next], corners[next + 1], corners[std::min(next + 2, shown.count - 1)]},
               bitmap);
}

void Painter::append(const Quad& quad, const BitmapPtr& bitmap) {
    const bool blended = !_state.opaque || _state.alpha < 1;
    const bool textured = quad[0].source != DrawList::SOLID;
    const auto slot =
        quad[0].source == DrawList::GLYPHS ? &DrawList::Batch::glyphs : &DrawList::Batch::picture;
    // A batch has one slot for a picture and one for glyphs, so solid fills, text and one picture
    // can share it. An empty slot takes any bitmap.
    const auto fits = [&](const DrawList::Batch& batch) {
        return batch.blended == blended && (!textured || !(batch.*slot) || batch.*slot == bitmap);
    };

    // Only the last batch is tried, since joining an earlier one would put the quad beneath what
    // has been drawn since.
    if (_list.batches.empty() || !fits(_list.batches.back()))
        _list.batches.push_back({.firstQuad = _list.quads.size(), .blended = blended});
    DrawList::Batch& batch = _list.batches.back();
    if (textured && !(batch.*slot))
        batch.*slot = bitmap;
    ++batch.quadCount;
    _list.quads.push_back(quad);
}

} // namespace display

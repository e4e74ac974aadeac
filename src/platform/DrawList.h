#pragma once

#include "platform/Pictures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// One frame as the host draws it: tinted, textured, already clipped quads from back to front.
struct DrawList {
    struct Vertex {
        /// Device pixels from the window's top left corner.
        float x = 0;
        float y = 0;
        /// From 0 to 1 across the bitmap.
        float u = 0;
        float v = 0;
        /// Premultiplied red, green, blue and alpha; it multiplies the bitmap's colour.
        std::array<std::uint8_t, 4> tint{};
        /// What is sampled: the batch's picture, its glyphs, or plain white.
        float source = 0;
    };
    static constexpr float PICTURE = 0;
    static constexpr float GLYPHS = 1;
    static constexpr float SOLID = 2;

    /// Corners in order around a convex shape: the triangles are 0-1-2 and 0-2-3.
    using Quad = std::array<Vertex, 4>;

    /// A run of quads that is one draw call. A bitmap that none of them samples is null.
    struct Batch {
        std::shared_ptr<const Bitmap> picture;
        std::shared_ptr<const Bitmap> glyphs;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        /// False for opaque quads that simply replace what lies beneath.
        bool blended = true;
    };

    std::vector<Quad> quads;
    std::vector<Batch> batches;

    /// Keeps the memory for the next frame.
    void clear() {
        quads.clear();
        batches.clear();
    }
};

} // namespace platform

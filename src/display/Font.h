#pragma once

#include "platform/Files.h"
#include "platform/Pictures.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace display {

/// One glyph of a shaped text. Its measures are in ems, and its advance includes kerning.
struct ShapedGlyph {
    std::uint32_t index = 0;
    char32_t character = 0;
    double advance = 0;
    double offsetX = 0;
    /// Downward.
    double offsetY = 0;
    double scale = 1;
};

/// White pixels whose alpha is the glyph's coverage, and their place from the pen on the baseline.
struct GlyphBitmap {
    platform::Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// An outline font, and the way it is set.
class Font {
public:
    struct Description {
        platform::File file;
        /// Ems from one line to the next, and from a line's top to its baseline.
        double lineHeight = 1.2;
        double baseline = 0.95;
        /// A character that shows a subscript two in place of its own glyph.
        char32_t subscriptTwo = U'₂';
    };

    /// Null when the file is missing or holds no font.
    [[nodiscard]] static std::unique_ptr<Font> load(Description description);
    ~Font();

    [[nodiscard]] const Description& description() const { return _description; }
    [[nodiscard]] std::vector<ShapedGlyph> shape(std::string_view text) const;
    /// Draws a glyph at `size` pixels to the em, moved right by the fraction `shift` of a pixel.
    [[nodiscard]] GlyphBitmap rasterise(std::uint32_t index, double size, double shift) const;

private:
    struct Face;

    Font(Description description, std::unique_ptr<Face> face);

    Description _description;
    std::unique_ptr<Face> _face;
};

} // namespace display

#pragma once

#include "display/Atlas.h"
#include "display/Font.h"

#include <map>
#include <string>
#include <tuple>

namespace display {

/// The fonts by name, and a cache of their glyphs that never holds more than one atlas page.
class Fonts {
public:
    struct Glyph {
        /// Empty for a glyph without ink.
        Texture texture;
        /// In pixels from the pen on the baseline.
        base::Rect place;
    };

    /// A name keeps its first font. The file is read when the font is first used.
    void add(std::string name, Font::Description description);
    /// Null, with a warning, when there is no such font.
    [[nodiscard]] const Font* find(std::string_view name);

    /// The glyph at `size` pixels to the em, for a pen that stands `shift` (0 to 1) past a whole pixel.
    [[nodiscard]] Glyph glyph(const Font& font, std::uint32_t index, double size, double shift);

private:
    struct Entry {
        Font::Description description;
        std::unique_ptr<Font> font;
    };

    std::map<std::string, Entry, std::less<>> _fonts;
    std::map<std::tuple<const Font*, std::uint32_t, double, double>, Glyph> _glyphs;
    Atlas _atlas;
    const platform::Bitmap* _page = nullptr;
};

} // namespace display

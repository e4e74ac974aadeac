/*
 * Loads an outline font, turns text into positioned glyphs with HarfBuzz and draws single glyphs
 * with FreeType. Both libraries work on the same bytes, which `Face` keeps in memory for as long
 * as they are open. `shape` gives glyph indices and measures in ems, independent of size;
 * `rasterise` takes such an index with a size in pixels. Drawing changes the size and transform of
 * the shared FreeType face, so two calls must not overlap on one font, although the method is
 * const.
 */
#include "display/Font.h"

#include "base/Text.h"
#include "platform/Platform.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace display {
namespace {

constexpr double SUBSCRIPT_SCALE = 0.62;
constexpr double SUBSCRIPT_DROP = 0.12;

/// Owns a C library's object, which `release` frees.
template <typename T, auto release>
using Handle = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// FreeType counts in 64ths: 12.5 pixels become 800.
FT_F26Dot6 toFixed(double pixels) {
    return std::lround(pixels * 64);
}

} // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // The body runs before the members are destroyed, so `bytes` outlives both libraries. After a
    // failed load `shaper` is still null, which HarfBuzz accepts.
    ~Face() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library); // Closes `outlines` too.
    }

    /// Both libraries read these in place.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
};

std::unique_ptr<Font> Font::load(Description description) {
    auto face = std::make_unique<Face>();
    // A missing file becomes empty bytes, which FreeType then refuses, so both failures take the
    // same way out. The bytes must not change after this, since the libraries keep pointers into
    // them.
    face->bytes = platform::files().readNow(description.file).value_or("");
    const std::string& bytes = face->bytes;
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &face->outlines) != 0 ||
        !FT_IS_SCALABLE(face->outlines))
        return nullptr;

    // HarfBuzz counts references: the font keeps the tables and the tables keep the blob, so these
    // handles may let go at the end of the function.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
        bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->shaper = hb_font_create(tables.get());
    return std::unique_ptr<Font>(new Font(std::move(description), std::move(face)));
}

Font::Font(Description description, std::unique_ptr<Face> face)
    : _description(std::move(description)), _face(std::move(face)) {}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::shape(std::string_view text) const {
    const std::u32string characters = base::toCodePoints(text);
    const auto isSubscript = [this](char32_t character) {
        return character == U'₂' || character == _description.subscriptTwo;
    };

    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    for (unsigned place = 0; place < characters.size(); ++place) {
        const char32_t character = characters[place];
        // The place serves as the cluster, which leads from a glyph back to its character below. A
        // subscript two is shaped as a plain 2, and control characters such as a line break as a
        // space.
        hb_buffer_add(buffer.get(), isSubscript(character) ? U'2' : std::max(character, U' '), place);
    }
    hb_shape(_face->shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index) {
        // This is the character as written, not the one shaped. When several characters merge into
        // one glyph, it is the first of them.
        const char32_t character = characters[infos[index].cluster];
        const bool subscript = isSubscript(character);
        const double scale = subscript ? SUBSCRIPT_SCALE : 1;
        // A new HarfBuzz font measures in the font's own units. With 1000 units to the em, an
        // advance of 500 gives 0.5, or 0.31 for a subscript.
        const double unit = scale / _face->outlines->units_per_EM;
        // HarfBuzz offsets point up and ours down, so `y_offset` is subtracted; the subscript's
        // drop is in ems of the full size.
        glyphs.push_back({infos[index].codepoint, character, positions[index].x_advance * unit,
                          positions[index].x_offset * unit,
                          (subscript ? SUBSCRIPT_DROP : 0) - positions[index].y_offset * unit, scale});
    }
    return glyphs;
}

GlyphBitmap Font::rasterise(std::uint32_t index, double size, double shift) const {
    const FT_Face face = _face->outlines;
    FT_Vector offset{toFixed(shift), 0};
    // The transform stays on the face, so it is set for each glyph, even when the shift is 0.
    FT_Set_Transform(face, nullptr, &offset);
    // With the resolution left at 0, FreeType assumes 72 dots per inch, so a point equals a pixel.
    if (FT_Set_Char_Size(face, 0, toFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& coverage = face->glyph->bitmap;
    if (coverage.width == 0 || coverage.rows == 0)
        return {};

    // A clear pixel all round lets the edges fade out when the glyph is turned or scaled.
    const std::size_t width = coverage.width + 2;
    const std::size_t height = coverage.rows + 2;
    std::vector<std::uint32_t> pixels(width * height);
    // The multiplication repeats the coverage in all four bytes, 0x80 becoming 0x80808080: white
    // already multiplied by its alpha.
    for (std::size_t y = 0; y < coverage.rows; ++y) {
        for (std::size_t x = 0; x < coverage.width; ++x)
            pixels[(y + 1) * width + x + 1] = coverage.buffer[y * coverage.pitch + x] * 0x01010101U;
    }
    // The clear border moves the corner one pixel left and up. FreeType measures `bitmap_top`
    // upward from the baseline, so 12 becomes -13 here.
    return {{static_cast<int>(width), static_cast<int>(height), std::move(pixels)},
            face->glyph->bitmap_left - 1,
            -face->glyph->bitmap_top - 1};
}

} // namespace display

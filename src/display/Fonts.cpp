#include "display/Fonts.h"

#include "base/Log.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

/// Larger text is drawn by enlarging glyphs of this size.
constexpr double LARGEST_RASTER_SIZE = 200;

/// Small text is spaced evenly only when its glyphs can stand between pixels.
double shiftSteps(double size) {
    return size < 40 ? 3 : 1;
}

} // namespace

void Fonts::add(std::string name, Font::Description description) {
    _fonts.try_emplace(std::move(name), Entry{std::move(description)});
    _atlas.prepare(); // While the app loads, so that its first text does not hold up a slide.
}

const Font* Fonts::find(std::string_view name) {
    const auto found = _fonts.find(name);
    Entry* entry = found == _fonts.end() ? nullptr : &found->second;
    if (entry && !entry->font)
        entry->font = Font::load(entry->description);
    if (entry && entry->font)
        return entry->font.get();
    base::warn("no font \"", name, '"');
    return nullptr;
}

Fonts::Glyph Fonts::glyph(const Font& font, std::uint32_t index, double size, double shift) {
    const double rasterSize = std::clamp(std::round(size * 4) / 4, 1.0, LARGEST_RASTER_SIZE);
    const std::tuple key{&font, index, rasterSize, std::floor(shift * shiftSteps(size)) / shiftSteps(size)};

    auto cached = _glyphs.find(key);
    if (cached == _glyphs.end()) {
        const auto [bitmap, left, top] = font.rasterise(index, rasterSize, std::get<3>(key));
        Glyph glyph;
        if (bitmap.width > 0 && std::max(bitmap.width, bitmap.height) <= Atlas::LARGEST_SIDE) {
            glyph.texture = _atlas.add(bitmap);
            glyph.place = {static_cast<double>(left), static_cast<double>(top), glyph.texture.width(),
                           glyph.texture.height()};
            // The glyphs of a full page are forgotten; texts that show them keep that page alive.
            if (std::exchange(_page, glyph.texture.bitmap.get()) != glyph.texture.bitmap.get())
                _glyphs.clear();
        }
        cached = _glyphs.emplace(key, std::move(glyph)).first;
    }

    Glyph glyph = cached->second;
    if (size > LARGEST_RASTER_SIZE)
        glyph.place = base::Matrix{.a = size / rasterSize, .d = size / rasterSize}.map(glyph.place);
    return glyph;
}

} // namespace display

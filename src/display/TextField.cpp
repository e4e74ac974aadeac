/*
 * Lays text out in three stages, each redone only when its input changes. `shape` turns the text
 * into glyphs, `layOut` picks the size and breaks the glyphs into lines, and `placeGlyphs` finds
 * textures and rectangles for one pixel scale when `render` first needs them. Advances and line
 * widths are in ems, so breaking at another size needs no new shaping.
 */
#include "display/TextField.h"

#include "display/Painter.h"
#include "display/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {
namespace {

constexpr double SMALLEST_SIZE = 4;
constexpr double LARGEST_SIZE = 600;
constexpr double SHRINK_STEP = 0.96;
/// Keeps a box that was sized to its text from wrapping it over a rounding error.
constexpr double SLACK = 1e-6;

// NaN and infinite extents count as 0, as do negative ones.
double soundExtent(double extent) {
    return std::isfinite(extent) ? std::max(extent, 0.0) : 0;
}

// Includes the control characters, and so the line feed.
bool isSpace(const ShapedGlyph& glyph) {
    return glyph.character <= U' ';
}

} // namespace

TextField::TextField(double width, double height, std::string_view text, TextFormat format, TextFit fit)
    : _text(text), _format(std::move(format)), _fit(fit), _box{soundExtent(width), soundExtent(height)} {
    shape();
}

void TextField::setText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    shape();
}

void TextField::setFormat(TextFormat format) {
    if (format == _format)
        return;
    _format = std::move(format);
    shape();
}

void TextField::setColor(Color color) {
    // The colour is applied only while drawing, so the layout stays valid.
    if (std::exchange(_format.color, color) != color)
        lookChanged();
}

void TextField::setFit(TextFit fit) {
    if (std::exchange(_fit, fit) != fit)
        layOut();
}

void TextField::setWidth(double width) {
    if (std::exchange(_box.width, soundExtent(width)) != width)
        layOut();
}

void TextField::setHeight(double height) {
    if (std::exchange(_box.height, soundExtent(height)) != height)
        layOut();
}

base::Rect TextField::textBounds() const {
    double width = 0;
    for (const Line& line : _lines)
        width = std::max(width, line.width * _shownSize);
    const double height = static_cast<double>(_lines.size()) * lineHeight();
    // Negative when the text is taller than the box; it then hangs out above and below when
    // centred, and above when aligned to the bottom.
    const double spare = _box.height - height;
    const double top = _format.vAlign == VAlign::Top      ? 0
                       : _format.vAlign == VAlign::Center ? spare / 2
                                                          : spare;
    return {leftOf(width), top, width, height};
}

void TextField::render(Painter& painter) {
    // Accents and descenders may reach beyond the lines.
    if (_lines.empty() || painter.visibleArea().intersected(textBounds().inset(-_shownSize)).isEmpty())
        return;
    // Works in sixteenths, so that a slow zoom does not place the glyphs anew each frame: 1.3
    // becomes 1.3125. The minimum of 1/16 also keeps `placeGlyphs` from dividing by zero.
    const double pixelScale = std::max(std::round(painter.pixelScale() * 16), 1.0) / 16;
    if (pixelScale != _placedScale)
        placeGlyphs(pixelScale);
    for (const PlacedGlyph& glyph : _placed)
        painter.drawGlyph(glyph.texture, glyph.rect, _format.color);
}

void TextField::shape() {
    // Without a font there are no glyphs and no lines, so `render` returns before it would use
    // `_font`.
    _font = _text.empty() ? nullptr : stage().fonts().find(_format.font);
    _glyphs = _font ? _font->shape(_text) : std::vector<ShapedGlyph>();
    _placed.reserve(_glyphs.size()); // Now, and not in the frame that scrolls the text into view.
    layOut();
}

void TextField::layOut() {
    const bool growsWide = _fit == TextFit::GrowWidth || _fit == TextFit::GrowBoth;
    _shownSize = std::clamp(soundExtent(_format.size), SMALLEST_SIZE, LARGEST_SIZE);
    if (_fit == TextFit::Shrink)
        shrinkToFit();
    else
        breakLines(growsWide ? std::numeric_limits<double>::infinity() : _box.width / _shownSize);

    // Taking off the slack before rounding up lets a width of 120.0000001 become 120 and not 121.
    if (growsWide)
        _box.width = std::ceil(textBounds().width - SLACK);
    if (_fit == TextFit::GrowHeight || _fit == TextFit::GrowBoth)
        _box.height = std::ceil(textBounds().height - SLACK);
    // `render` never asks for a scale of 0, so this forces a new placement.
    _placedScale = 0;
    boundsChanged();
}

// Fills `_lines` greedily and returns false if a word had to be split. With advances of 0.5 and a
// width of 2, "ab cd" reaches 2.5 at the d, goes back to the line as it was before the space, and
// starts the next line at the c.
bool TextField::breakLines(double widthInEms) {
    bool wordsAreWhole = true;
    _lines.clear();
    for (std::size_t begin = 0; begin < _glyphs.size();) {
        // `line` ends after the last visible glyph, so trailing spaces count neither for its width
        // nor for alignment.
        Line line{begin, begin};
        std::optional<Line> atLastBreak;
        std::size_t next = begin;
        for (double pen = 0; next < _glyphs.size(); ++next) {
            const ShapedGlyph& glyph = _glyphs[next];
            // The line feed is consumed with its line; one at the very end of the text opens no
            // further line.
            if (glyph.character == U'\n') {
                ++next;
                break;
            }
            pen += glyph.advance;
            if (isSpace(glyph)) {
                // Remembers the line without this space. The pen has moved on, so the space counts
                // once a visible glyph follows.
                atLastBreak = line;
            } else if (pen > widthInEms + SLACK && line.end > begin) {
                // A break before the first visible glyph would give an empty line, so it does not
                // qualify. The word is then split where it overflows, and `line.end > begin`
                // ensures that each line takes at least one glyph.
                const bool canBreak = atLastBreak && atLastBreak->end > begin;
                wordsAreWhole &= canBreak;
                line = canBreak ? *atLastBreak : line;
                // Spaces at the break belong to neither line. The glyph that overflowed is not a
                // space, so the search stops there at the latest.
                for (next = line.end; isSpace(_glyphs[next]);)
                    ++next;
                break;
            } else {
                line = {begin, next + 1, pen};
                // Not after a single letter, as in "e-mail".
                if (glyph.character == U'-' && next > begin + 1 && !isSpace(_glyphs[next - 1]) &&
                    !isSpace(_glyphs[next - 2]))
                    atLastBreak = line;
            }
        }
        _lines.push_back(line);
        begin = next;
    }
    return wordsAreWhole;
}

void TextField::shrinkToFit() {
    const auto fits = [this] {
        return breakLines(_box.width / _shownSize) &&
               static_cast<double>(_lines.size()) * lineHeight() <= _box.height + SLACK;
    };
    // `fits` comes first because it also breaks the lines, which thus match the final size. Sizes
    // go 20, 19.2, 18.432 and so on; the last step may end slightly below the smallest size, and
    // that result stands even if it does not fit.
    while (!fits() && _shownSize > SMALLEST_SIZE)
        _shownSize *= SHRINK_STEP;
}

void TextField::placeGlyphs(double pixelScale) {
    // Places are worked out in device pixels, where rounding makes sense, and mapped back to local
    // units at the end.
    const base::Matrix toLocal{.a = 1 / pixelScale, .d = 1 / pixelScale};
    const double em = _shownSize * pixelScale;
    double baseline = textBounds().y * pixelScale + _font->description().baseline * em;

    _placed.clear();
    for (const Line& line : _lines) {
        double pen = leftOf(line.width * _shownSize) * pixelScale;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const ShapedGlyph& shaped = _glyphs[index];
            // The whole part of x positions the glyph and the fraction goes into the choice of its
            // texture: 12.3 splits into 12 and 0.3. Vertically the place is simply rounded, so a
            // line's glyphs share a baseline.
            const double x = pen + shaped.offsetX * em;
            auto [texture, place] =
                stage().fonts().glyph(*_font, shaped.index, em * shaped.scale, x - std::floor(x));
            place.x += std::floor(x);
            place.y += std::round(baseline + shaped.offsetY * em);
            // A glyph without a picture is left out, but the pen still moves on.
            if (texture)
                _placed.push_back({std::move(texture), toLocal.map(place)});
            pen += shaped.advance * em;
        }
        baseline += lineHeight() * pixelScale;
    }
    _placedScale = pixelScale;
}

double TextField::lineHeight() const {
    return _font ? _font->description().lineHeight * _shownSize : 0;
}

double TextField::leftOf(double width) const {
    // Negative for a line wider than the box, which then overhangs on the left or on both sides.
    const double spare = _box.width - width;
    return _format.hAlign == HAlign::Left ? 0 : _format.hAlign == HAlign::Center ? spare / 2 : spare;
}

} // namespace display

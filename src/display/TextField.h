#pragma once

#include "display/DisplayObject.h"
#include "display/Font.h"
#include "display/Texture.h"
#include "platform/NativeViews.h"

#include <string>
#include <vector>

namespace display {

using HAlign = platform::TextAlign;
enum class VAlign { Top, Center, Bottom };

struct TextFormat {
    std::string font;
    /// Pixels to the em.
    double size = 24;
    Color color = BLACK;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;

    bool operator==(const TextFormat&) const = default;
};

/// How a text and its box get along.
enum class TextFit {
    /// The text wraps in the box, and may run over its top and bottom.
    Wrap,
    /// The text wraps, and gets smaller until it fits in the box.
    Shrink,
    /// The text wraps, and the box takes its height.
    GrowHeight,
    /// Lines break only at line feeds, and the box takes their width.
    GrowWidth,
    /// The same, and the box takes their height too.
    GrowBoth,
};

/// A box of text in one format. Lines wrap at spaces and after hyphens, never at a no-break space.
/// Setting its width or height resizes the box, not the letters.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string_view text, TextFormat format,
              TextFit fit = TextFit::Wrap);

    [[nodiscard]] const std::string& text() const { return _text; }
    void setText(std::string_view text);
    [[nodiscard]] const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    void setColor(Color color);
    void setFit(TextFit fit);

    /// The part of the box that the lines take up.
    [[nodiscard]] base::Rect textBounds() const;
    [[nodiscard]] std::size_t lineCount() const { return _lines.size(); }
    /// The format's size, or what shrinking left of it.
    [[nodiscard]] double shownSize() const { return _shownSize; }

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] base::Rect localBounds() const override { return {0, 0, _box.width, _box.height}; }
    void render(Painter& painter) override;

protected:
    void onDispose() override { _placed.clear(); }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        /// In ems.
        double width = 0;
    };
    struct PlacedGlyph {
        Texture texture;
        base::Rect rect;
    };

    void shape();
    void layOut();
    /// False when a word had to be cut.
    bool breakLines(double widthInEms);
    void shrinkToFit();
    void placeGlyphs(double pixelScale);
    [[nodiscard]] double lineHeight() const;
    [[nodiscard]] double leftOf(double width) const;

    std::string _text;
    TextFormat _format;
    TextFit _fit;
    base::Size _box;

    const Font* _font = nullptr;
    std::vector<ShapedGlyph> _glyphs;
    std::vector<Line> _lines;
    double _shownSize = 0;
    std::vector<PlacedGlyph> _placed;
    /// The pixel scale that `_placed` was made for; 0 when it is out of date.
    double _placedScale = 0;
};

} // namespace display

#pragma once

#include "zok/view/Design.h"

namespace zok {

/// One line of text with an arrow after it, centred together in a box: the face of the framed buttons.
class ArrowCaption final : public Sprite {
public:
    ArrowCaption(base::Size box, std::string_view text, TextFormat format, std::shared_ptr<Image> arrow);

    /// The width of a box in which the text keeps its size.
    [[nodiscard]] static double widthFor(std::string_view text, const TextFormat& format, const Image& arrow);

    [[nodiscard]] const std::string& text() const { return _text->text(); }
    void setText(std::string_view text);

private:
    base::Size _box;
    std::shared_ptr<TextField> _text;
    std::shared_ptr<Image> _arrow;
};

} // namespace zok

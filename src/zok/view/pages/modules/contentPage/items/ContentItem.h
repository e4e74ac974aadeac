#pragma once

#include "zok/view/Design.h"

namespace zok {

/// The display item of one content element. It builds itself when it reaches the stage.
///
/// An attribute that is empty, "0", "false", "no" or "undefined" leaves its default in force.
class ContentItem : public Sprite {
public:
    explicit ContentItem(Xml element = {}) : _element(std::move(element)) {}

    virtual void destroy() { disposeChildren(); }

protected:
    [[nodiscard]] std::optional<std::string> setting(std::string_view attribute) const;
    /// From `prc`, a share of the stage's width; in pixels.
    [[nodiscard]] double widthOr(double share) const;
    [[nodiscard]] Color colorOr(Color color) const;
    /// In design units.
    [[nodiscard]] int fontSizeOr(int size) const;
    [[nodiscard]] HAlign align() const;

    const Xml _element;
};

/// For "zok_40" and "zok_60", which carry their subscript two in place of the plus-minus sign.
[[nodiscard]] std::string withDisplaySubscripts(std::string_view text);

} // namespace zok

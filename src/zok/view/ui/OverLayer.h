#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "quillaby/utils/structure/StructureObj.h"

namespace zok {

class Bottom;
class Header;

/// The chrome above the main pages. From the bottom: the logo, the bottom bar, the over layer's pages
/// and the header. It follows the main layer's top-level entry.
class OverLayer final : public display::Sprite {
public:
    /// Builds the chrome, once the textures and the language are there.
    void init();

    [[nodiscard]] Header& header() const { return *_header; }
    [[nodiscard]] Bottom& bottom() const { return *_bottom; }
    void setLogoActive(bool active);

private:
    void onViewChanged();
    [[nodiscard]] double parkedLogoY() const { return -_logo->height() - 20; }

    std::shared_ptr<display::Image> _logo;
    std::shared_ptr<Bottom> _bottom;
    std::shared_ptr<Header> _header;
    bool _logoActive = false;
    quillaby::Entry _entry;
};

} // namespace zok

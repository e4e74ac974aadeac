#pragma once

#include "zok/view/Design.h"

namespace controls {
class ScrollContainer;
}

namespace zok {

/// One panel of the menu's accordion: a header, which a tap unfolds into a scrolling text.
class OverAccord final : public Sprite {
public:
    /// Its data is whether the panel is open now, a bool.
    static constexpr std::string_view SATE_CHANGE = "sateChange";
    /// Of the header, in design units.
    static constexpr double BTN_HEIGHT = 110;
    /// In whole pixels, so that no seam shows between two headers.
    [[nodiscard]] static double btnHeight() { return whole(units(BTN_HEIGHT)); }

    /// `spaceHeight` is the height of the open body.
    OverAccord(Xml accord, int spaceHeight) : _accord(std::move(accord)), _spaceHeight(spaceHeight) {}

    [[nodiscard]] bool opened() const { return _opened; }
    void setOpened(bool opened);
    /// The same without the event.
    void silentChange(bool opened);
    [[nodiscard]] int actualHeight() const { return base::toInt32(height()); }
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void addBody();

    Xml _accord;
    int _spaceHeight;
    bool _opened = false;
    std::shared_ptr<DisplayObject> _header;
    std::shared_ptr<Image> _arrow;
    std::shared_ptr<controls::ScrollContainer> _body;
};

} // namespace zok

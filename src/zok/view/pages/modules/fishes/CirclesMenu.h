#pragma once

#include "zok/view/Design.h"

namespace zok {

/// The row of the fish categories' round buttons, with a ring on the current one.
class CirclesMenu final : public Sprite {
public:
    /// A button was tapped; the data is its position, an int.
    static constexpr std::string_view SCROLL_CHANGE = "scrollChange";

    explicit CirclesMenu(const std::vector<Xml>& categories);

    [[nodiscard]] int index() const { return _index; }
    /// Fades the ring in on that button.
    void setIndex(int index);
    void destroy() { dispose(); }

private:
    std::shared_ptr<Sprite> _buttons = add<Sprite>();
    std::shared_ptr<Image> _ring = add<Image>(texture("fishesListIco_select"));
    int _index = 0;
};

} // namespace zok

#pragma once

#include "controls/Button.h"

#include <any>

namespace zok {

/// The framed button of a list's row. A second text makes it the taller kind.
class BorderListBtn final : public controls::Button {
public:
    explicit BorderListBtn(std::string label, std::string_view secondText = {});

    /// Shows or hides the frame of the pressed and the selected look.
    void setBackgroundVisible(bool visible);

    /// For whoever owns the button.
    std::any data;
};

} // namespace zok

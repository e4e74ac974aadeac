#pragma once

#include "zok/view/Design.h"

namespace zok {

/// A product's year as twelve coloured squares, with a button that explains the colours.
class ItemCalendar final : public Sprite {
public:
    /// The squares fill that width.
    explicit ItemCalendar(Xml calendar, double width = 0.9 * stageWidth())
        : _calendar(std::move(calendar)), _width(width) {}

    void destroy() { disposeChildren(); }

protected:
    void build() override;

private:
    Xml _calendar;
    double _width;
};

} // namespace zok

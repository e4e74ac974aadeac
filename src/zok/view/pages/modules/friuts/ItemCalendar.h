#pragma once

#include "zok/view/Design.h"

namespace zok {

/// A product's year as twelve coloured squares, with a button that explains the colours.
class ItemCalendar final : public Sprite {
public:
    explicit ItemCalendar(Xml calendar) : _calendar(std::move(calendar)) {}

    void destroy() { disposeChildren(); }

protected:
    void build() override;

private:
    Xml _calendar;
};

} // namespace zok

#pragma once

#include "zok/view/Design.h"

namespace zok {

/// A cell of a counter: a value in a translucent square that flashes when the value changes.
class CounterItem final : public Sprite {
public:
    static constexpr Color TEXT_COLOR = 0xFAFAFA;

    /// `size` is the square's, in design units. The caption stands below it.
    explicit CounterItem(std::string_view caption = {}, base::Size size = {108, 96});

    [[nodiscard]] const std::string& str() const { return _txt->text(); }
    void setStr(std::string_view value);

    [[nodiscard]] TextField& txt() const { return *_txt; }
    /// The field takes the place of the one that shows the value.
    void setTxt(std::shared_ptr<TextField> field);
    [[nodiscard]] Quad& bg() const { return *_bg; }

    void destroy() { dispose(); }

private:
    std::shared_ptr<Quad> _bg;
    std::shared_ptr<TextField> _txt;
    std::optional<std::string> _lastValue;
};

using DaysCounterItem = CounterItem;
using PeopleCounterItem = CounterItem;

} // namespace zok

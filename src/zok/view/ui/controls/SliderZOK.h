#pragma once

#include "controls/Slider.h"

namespace zok {

/// A slider whose horizontal tracks stop half a thumb short of its ends and overlap under the thumb.
class SliderZOK : public controls::Slider {
public:
    using Slider::Slider;

protected:
    [[nodiscard]] Tracks layOutTracks(Span thumb) const override {
        if (isVertical())
            return Slider::layOutTracks(thumb);
        const double joint = thumb.start + thumb.length / 4;
        return {.minimum = {thumb.length / 2, joint},
                .maximum = {joint, length() - thumb.length / 2 - joint}};
    }
};

} // namespace zok

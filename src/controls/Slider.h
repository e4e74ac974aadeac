#pragma once

#include "controls/Control.h"

namespace controls {

/// One part of a slider, and what stands in for it while the slider is held.
struct SliderSkin {
    Skin normal;
    Skin pressed;
};

struct SliderOptions {
    double width = 0;
    double height = 0;
    /// The minimum of a vertical slider is at its bottom.
    bool vertical = false;

    double minimum = 0;
    double maximum = 100;
    /// Kept within the range, but not brought onto a step.
    double value = 0;
    /// 0 moves freely.
    double step = 0;

    SliderSkin thumb;
    SliderSkin minimumTrack;
    SliderSkin maximumTrack;
    /// Whether the tracks span the slider across, rather than keep their thickness in its middle.
    bool stretchTracks = false;
};

/// A thumb between two tracks. It keeps its touch from any scroller around it, and sends
/// "beginInteraction", "change" for every new value, and "endInteraction".
class Slider : public Control {
public:
    explicit Slider(SliderOptions options);

    [[nodiscard]] bool isVertical() const { return _options.vertical; }
    [[nodiscard]] double maximum() const { return _options.maximum; }
    [[nodiscard]] double value() const { return _options.value; }
    /// Takes the nearest step within the range.
    void setValue(double value);

protected:
    /// A stretch along the slider, counted from its left or top end.
    struct Span {
        double start = 0;
        double length = 0;
    };
    struct Tracks {
        Span minimum;
        Span maximum;
    };

    /// Where the tracks go; by default from the ends to the thumb's centre. An override is first asked
    /// when the slider reaches the stage.
    [[nodiscard]] virtual Tracks layOutTracks(Span thumb) const;
    /// The slider's extent along its direction.
    [[nodiscard]] double length() const { return along(size()); }

    void build() override { refresh(); }
    void layOut() override;
    void onEnabledChanged() override { release(); }
    void onRemovedFromStage() override { release(); }

private:
    void onTouch(const display::Touch& touch);
    void grab(const display::Touch& touch);
    void follow(const display::Touch& touch);
    void release();
    void showState();
    void place(const SliderSkin& part, Span span, bool stretch);
    [[nodiscard]] Span thumbSpan() const;
    [[nodiscard]] double along(base::Size size) const { return isVertical() ? size.height : size.width; }
    [[nodiscard]] double placeOf(const display::Touch& touch) const;

    SliderOptions _options;
    double _thumbLength;
    std::optional<int> _touchId;
    /// From the thumb's start to the finger.
    double _grip = 0;
};

} // namespace controls

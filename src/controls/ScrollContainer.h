#pragma once

#include "controls/FingerSpeed.h"
#include "controls/Layout.h"
#include "controls/ScrollMotion.h"

namespace controls {

class ScrollBar;
class ScrollContent;

enum class ScrollPolicy {
    /// Can be dragged when the content is larger than the container.
    Auto,
    /// Can always be dragged, if only against the elastic edges.
    On,
    Off,
};

struct ScrollOptions {
    base::Rect bounds;
    Layout layout;
    ScrollPolicy horizontal = ScrollPolicy::Auto;
    ScrollPolicy vertical = ScrollPolicy::Auto;
    /// Comes to rest sideways only on whole container widths.
    bool snapToPages = false;
    Skin background;
};

/// A window onto a larger sheet of items, moved by a finger or the mouse wheel.
///
/// `add<T>()` and `addChild` put an item on the sheet; `items()` lists them, and an item leaves by its own
/// `dispose()`. When one changes its extent, all are laid out again before the next frame. A drag claims
/// its touch and sends "beginInteraction". While disabled it takes no drags, but its items take touches.
class ScrollContainer : public Control {
public:
    /// The position changed.
    static constexpr std::string_view SCROLL = "scroll";
    /// It has moved and now rests, with no finger on it.
    static constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";

    explicit ScrollContainer(ScrollOptions options = {});

    void addChildAt(std::shared_ptr<DisplayObject> item, std::size_t index) override;
    [[nodiscard]] const Children& items() const;
    void disposeItems();

    [[nodiscard]] const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout);
    /// Does now the layout that would be done before the next frame.
    void validate();

    void setHorizontalScrollPolicy(ScrollPolicy policy) { _horizontal.policy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { _vertical.policy = policy; }

    /// From 0 to the maximum, and beyond both while pulled past an edge.
    [[nodiscard]] double horizontalScrollPosition() const { return _horizontal.motion.position(); }
    [[nodiscard]] double verticalScrollPosition() const { return _vertical.motion.position(); }
    /// As of the last layout.
    [[nodiscard]] base::Point maxScrollPosition() const;
    [[nodiscard]] int pageIndex() const;

    /// Goes as near to the position as the content allows.
    void scrollTo(base::Point position, double seconds = 0);
    void scrollToPage(int index, double seconds = 0);

    [[nodiscard]] DisplayObject* hitTest(base::Point point) override;

protected:
    /// One direction of scrolling, and the finger's way along it in the container's coordinates.
    struct Axis {
        ScrollPolicy policy = ScrollPolicy::Auto;
        ScrollMotion motion;
        FingerSpeed speed;
        double start = 0;
        double sampled = 0;
        double current = 0;
        bool dragging = false;
    };

    [[nodiscard]] Axis& horizontal() { return _horizontal; }
    [[nodiscard]] const Axis& horizontal() const { return _horizontal; }
    [[nodiscard]] const Axis& vertical() const { return _vertical; }

    /// Asked, for the horizontal axis first, when the finger has gone far enough along an axis that can
    /// scroll. By default it must have gone further than along the other, which leaves a gesture across
    /// this scroller to the one around it.
    [[nodiscard]] virtual bool mayStartDrag(const Axis& axis, const Axis& other) const;
    /// The finger was lifted: an axis past its edge springs back, and a dragged one is thrown.
    virtual void onTouchEnded();
    /// The touch whose end is being handled.
    [[nodiscard]] int endedTouchId() const { return _endedTouchId; }

    void layOut() override;
    void onEnabledChanged() override;
    void onRemovedFromStage() override { abandonTouch(); }

private:
    void onTouch(const display::Touch& touch);
    void onWheel(base::Event& event);
    void onFrame(double seconds);

    void beginTouch(const display::Touch& touch);
    void abandonTouch();
    void stepDrag();
    void sampleSpeed();
    void tryToStartDrag(Axis& axis, const Axis& other);
    void letGo(Axis& axis, double velocity);

    /// Shows the position, tells the listeners, and keeps the frames coming for as long as they are needed.
    void update();
    void runFrames(bool run);

    Layout _layout;
    Skin _background;
    std::shared_ptr<ScrollContent> _content;
    std::shared_ptr<ScrollBar> _bar;
    Axis _horizontal;
    Axis _vertical;
    bool _snapToPages;

    std::optional<int> _touchId;
    int _endedTouchId = 0;
    double _sampledAtMs = 0;
    double _minimumDrag = 0;
    base::Scope _frames{this};
    bool _framesRunning = false;
    bool _scrolled = false;
};

} // namespace controls

#pragma once

#include "display/Touch.h"

#include <vector>

namespace display {

class Sprite;

/// Turns the window's raw touches into Touch steps for the objects that they began on.
///
/// A step goes to the target, then to each ancestor that is still on the stage, and last to the stage,
/// which hears every touch to its end.
class TouchRouter {
public:
    explicit TouchRouter(Sprite& root) : _root(root) {}

    void route(const platform::TouchInput& input);
    void cancelAll();

    /// Takes a touch for one control, so that the others under the finger let it go.
    /// False when another has it already.
    bool claim(int touchId, const DisplayObject& control);
    [[nodiscard]] bool isClaimedByOther(int touchId, const DisplayObject& control) const;

    /// A touch is about to begin; nothing in the tree has heard of it yet.
    base::Signal<const Touch&> beginning;
    /// A control has taken a touch.
    base::Signal<> claimed;

private:
    struct Track {
        Touch touch;
        /// The target and its ancestors below the stage, as they were when the touch began.
        std::vector<std::shared_ptr<DisplayObject>> way;
        const DisplayObject* claimant = nullptr;
    };

    [[nodiscard]] Track trackAt(const platform::TouchInput& input) const;
    [[nodiscard]] std::shared_ptr<Track> find(int touchId) const;
    void begin(const platform::TouchInput& input);
    void proceed(const platform::TouchInput& input);
    void hover(Track next);
    void deliver(const Track& track) const;

    Sprite& _root;
    std::vector<std::shared_ptr<Track>> _tracks;
    Track _hovered;
};

} // namespace display

#pragma once

#include "zok/view/ui/controls/AppScrollContainer.h"

#include <functional>

namespace zok {

/// When a gesture on a scroll container leads to a neighbouring page: on a quick flick along the axis,
/// or when the content was pulled further than `distance` past its edge.
struct SwipeRule {
    bool vertical = false;
    double distance = 0;
    /// The finger went right (or down), and left (or up). Each tells whether the page is now leaving.
    std::function<bool()> onPulledForward;
    std::function<bool()> onPushedBack;
};

/// Applies the rule to every lifted finger until `owner` ends. Content whose page is leaving stays where
/// the finger left it.
void followSwipes(AppScrollContainer& container, const base::Owner& owner, SwipeRule rule);

/// The usual sideways rule: a finger that goes right brings the previous page.
void followSideSwipes(AppScrollContainer& container, const base::Owner& owner, std::function<bool()> movePrev,
                      std::function<bool()> moveNext);

} // namespace zok

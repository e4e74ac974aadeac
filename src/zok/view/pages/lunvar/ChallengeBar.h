#pragma once

#include "zok/view/Design.h"

namespace zok {

/// The bar under a challenge: an arrow that grows to the people count, and the target just beyond it.
/// It is a picture of progress, not a measure: the arrow is always equally long.
class ChallengeBar final : public Sprite {
public:
    explicit ChallengeBar(int target) : _target(target) {}

    void destroy() { disposeChildren(); }

protected:
    void build() override;

private:
    int _target;
};

} // namespace zok

#pragma once

#include "zok/model/PeopleCount.h"
#include "zok/view/pages/SlidingPage.h"

namespace zok {

class LoaderCircle;

/// The campaign's start page: the appeal, how many people have joined, and the way to the join form.
class LunvarMain final : public SlidingPage {
protected:
    void init() override;

private:
    void draw(std::int32_t count);

    /// Only the first count draws the page.
    base::Scope _undrawn{this};
    PeopleCount _count{&_undrawn, {_undrawn, [this](std::int32_t count) { draw(count); }}};
    std::shared_ptr<LoaderCircle> _loader;
};

} // namespace zok

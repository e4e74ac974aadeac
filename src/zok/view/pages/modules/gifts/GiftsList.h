#pragma once

#include "zok/view/Design.h"

namespace controls {
class ScrollContainer;
}

namespace zok {

/// The base of the lists of gifts: a column that scrolls between the header and the bottom bar.
class GiftsList : public Sprite {
public:
    explicit GiftsList(Xml moduleData) : _moduleData(std::move(moduleData)) {}

    virtual void destroy() { dispose(); }

protected:
    void build() override;
    /// Fills the container, which by now takes all the room inside the screen's side borders.
    virtual void addBtns(const Xml& document) = 0;

    std::shared_ptr<controls::ScrollContainer> _container;

private:
    Xml _moduleData;
};

} // namespace zok

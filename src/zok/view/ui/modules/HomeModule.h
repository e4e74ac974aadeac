#pragma once

#include "platform/Clock.h"
#include "zok/view/Design.h"

namespace zok {

/// The local time in a module's `year`, `month`, `day`, `h`, `m` and `s`; invalid when a number other
/// than the month is missing.
[[nodiscard]] platform::LocalTime dateOf(const DataObject& data);

/// What the home page shows below its buttons. It is as wide as the stage and draws itself on arriving there.
class HomeModule : public Sprite {
public:
    explicit HomeModule(DataObject data) : _data(std::move(data)) {}

    void destroy() { dispose(); }

protected:
    [[nodiscard]] const DataObject& data() const { return _data; }

    /// Shrinks the module about the middle of its top edge if content of that height would reach under
    /// the bottom bar, as it may when the bonus button has pushed it down.
    void fitAboveBottomBar(double contentHeight);

private:
    DataObject _data;
};

} // namespace zok

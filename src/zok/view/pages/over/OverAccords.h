#pragma once

#include "zok/view/Design.h"

namespace zok {

class OverAccord;

/// The menu's accordion. At most one panel is open, and it fills the height that the headers leave.
class OverAccords final : public Sprite {
public:
    /// Follows every change of a panel. Its data is whether one is open now, a bool.
    static constexpr std::string_view OPENED_STATE_CHANGE = "openedStateChange";

    OverAccords(Xml accords, int spaceHeight) : _accords(std::move(accords)), _spaceHeight(spaceHeight) {}

    /// Of all the headers together.
    [[nodiscard]] int btnsHeight() const;
    [[nodiscard]] bool opened() const { return _opened; }
    void destroy() { dispose(); }

protected:
    void build() override;

private:
    void onPanelChange(const Event& event);
    void restack();
    [[nodiscard]] int bodyHeight() const;

    Xml _accords;
    int _spaceHeight;
    std::vector<std::shared_ptr<OverAccord>> _panels;
    bool _opened = false;
};

} // namespace zok

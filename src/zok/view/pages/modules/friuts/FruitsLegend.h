#pragma once

#include "zok/view/pages/SlidingPanel.h"

namespace zok {

/// The panel that explains the colours of a product's calendar.
class FruitsLegend final : public SlidingPanel {
protected:
    void init() override;

private:
    void addRow(const Xml& item, double top);
};

} // namespace zok

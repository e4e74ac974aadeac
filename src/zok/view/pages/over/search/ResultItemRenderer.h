#pragma once

#include "controls/ItemRenderer.h"
#include "zok/view/Design.h"

namespace zok {

/// One hit in the search's list: its name, its summary and a line. The row's data is a SearchItemData.
class ResultItemRenderer final : public controls::ItemRenderer {
public:
    ResultItemRenderer();

protected:
    void onDataChanged() override;
    void onSelectedChanged() override { _highlight->setVisible(isSelected()); }
    [[nodiscard]] base::Size measure() override;

private:
    std::shared_ptr<Quad> _highlight;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _summary;
    std::shared_ptr<Quad> _line;
};

} // namespace zok

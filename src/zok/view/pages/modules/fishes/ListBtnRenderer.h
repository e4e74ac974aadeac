#pragma once

#include "controls/ItemRenderer.h"

namespace zok {

class BorderListBtn;

/// A list's row that is one framed button.
class ListBtnRenderer final : public controls::ItemRenderer {
public:
    ListBtnRenderer();

protected:
    void onDataChanged() override;
    void onSelectedChanged() override;
    [[nodiscard]] base::Size measure() override;
    void layOut() override;

private:
    std::shared_ptr<BorderListBtn> _button;
};

} // namespace zok

#pragma once

#include "zok/view/ui/btns/AppBtn.h"

namespace zok {

/// The small framed button of the welcome pages. It opens its `url`, or else sends the bubbling "triggered".
class TxtArrowSmallBtn final : public AppBtn {
public:
    explicit TxtArrowSmallBtn(DataObject data) : _data(std::move(data)) {}

protected:
    void build() override;
    void click() override;

private:
    DataObject _data;
};

} // namespace zok

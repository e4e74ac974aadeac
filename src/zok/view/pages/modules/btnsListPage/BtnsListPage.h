#pragma once

#include "zok/view/pages/SlidingPage.h"

namespace controls {
class List;
}

namespace zok {

/// The traveller's list of framed buttons, one for each `borderBtn` of the entry's `listBtns`.
/// The page that a button opens leads back here.
class BtnsListPage final : public SlidingPage {
protected:
    void init() override;

private:
    void addList();
    void fadeLabels();
    void openSelected();

    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _subtitle;
    std::shared_ptr<controls::List> _list;
};

} // namespace zok

#pragma once

#include "zok/view/pages/modules/contentPage/ItemPage.h"

namespace zok {

/// One tip, with buttons to send and to share it. While it shows, a shake brings another.
class ShakerItemPage final : public ItemPage {
protected:
    void init() override;
    void onShowAnim() override { AppModel::setAplaPrc(0.4); }
    void hideAndDestroy() override;
    [[nodiscard]] Anim& transition() const override { return AppModel::anim1(); }

private:
    void send() const;
};

} // namespace zok

#pragma once

#include "zok/view/pages/modules/contentPage/ItemPage.h"

namespace zok {

/// One fruit or vegetable: its picture, a few words about it, and its calendar.
class FruitsItemPage final : public ItemPage {
protected:
    void init() override;
    void onShowAnim() override;
    void initClasses() override;
    void hideAndDestroy() override;

    [[nodiscard]] Anim& transition() const override { return AppModel::anim1(); }
    /// The header's button keeps leading where the user came from.
    [[nodiscard]] std::string neighbourQuery() const override { return backQuery(); }
};

} // namespace zok

#pragma once

#include "zok/view/pages/gifts/GiftModulePage.h"

namespace zok {

class GiftsList;

/// The page of one kind of gift: its entry's `moduleType` is "wallpapers" or "ringtones".
class GiftsPage final : public GiftModulePage {
public:
    void destroy() override;

protected:
    void onData(const ModuleData& gifts) override;

private:
    [[nodiscard]] std::shared_ptr<GiftsList> makeList(const ModuleData& gifts);
    void goHomeSoon();

    std::shared_ptr<GiftsList> _list;
};

} // namespace zok

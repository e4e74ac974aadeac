#pragma once

#include "zok/view/pages/SlidingPage.h"
#include "zok/view/pages/modules/fishes/FishesData.h"

namespace zok {

class FishesScreens;

/// The fish guide, which tells shoppers what fishes they may buy. The address's `item` opens one of them.
class FishesPage final : public SlidingPage {
protected:
    void init() override;
    void hideAndDestroy() override;
    void destroy() override;

private:
    void onData();
    void start();

    std::shared_ptr<FishesData> _module;
    std::shared_ptr<FishesScreens> _screens;
};

} // namespace zok

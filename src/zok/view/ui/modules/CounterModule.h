#pragma once

#include "zok/view/ui/modules/CounterItem.h"
#include "zok/view/ui/modules/HomeModule.h"

#include <vector>

namespace zok {

/// A home module of captions above a row of cells and an arrow, all of it one button that opens its `url`.
class CounterModule : public HomeModule {
public:
    using HomeModule::HomeModule;

protected:
    using Cells = std::vector<std::shared_ptr<CounterItem>>;

    /// Adds a line below those before it. Its size and the gap above it are in design units.
    std::shared_ptr<TextField> addCaption(std::string_view text, double size, double gap = 0);
    /// Follows the captions: places the module for cells like that one, and calls `createCounter` once
    /// the page has slid in.
    void prepareCounter(const CounterItem& sampleCell);
    virtual void createCounter() = 0;

    /// Fades the cells in below the captions, in place of any before.
    void showCells(Cells cells);
    [[nodiscard]] const Cells& cells() const { return _cells; }
    /// The arrow comes down `drop` pixels, to `gap` pixels below the cells.
    void addButtonAndArrow(double gap, double drop);
    void openUrl();

private:
    double _captionsBottom = 0;
    std::shared_ptr<Sprite> _row = add<Sprite>();
    Cells _cells;
};

} // namespace zok

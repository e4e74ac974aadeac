#pragma once

#include "zok/view/Design.h"

namespace controls {
class ScrollContainer;
}

namespace zok {

class CirclesMenu;

/// The fish guide's menu: the categories' circles, the advice of the current one, and a list for each.
class FishesListScreen final : public Sprite {
public:
    /// A fish was picked; the data is its element.
    static constexpr std::string_view LIST_CLICK = "listClick";

    explicit FishesListScreen(std::vector<Xml> categories) : _categories(std::move(categories)) {}

    [[nodiscard]] int index() const;
    /// Scrolls to that category's list.
    void setIndex(int index);

protected:
    void build() override;

private:
    void addAdvice();
    void addPages();
    void addList(const Xml& category);
    void showAdvice(int index);
    void onPageReached();
    void returnToLastFish();

    std::vector<Xml> _categories;
    std::shared_ptr<CirclesMenu> _circles;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _subtitle;
    std::shared_ptr<controls::ScrollContainer> _pages;
};

} // namespace zok

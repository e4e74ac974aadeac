/*
 * Lists the products in groups by initial and opens the one that is chosen. The month comes from
 * the address or, failing that, from AppModel::fruitsUserData(). Choosing a row writes its
 * position and month to that shared record before the product opens, so that the list can scroll
 * back to the group when it is built again.
 */
#include "zok/view/pages/modules/friuts/FruitsListPage.h"

#include "base/Text.h"
#include "controls/GroupedList.h"

namespace zok {
namespace {

constexpr double ROW_HEIGHT = 90;
constexpr double GROUP_HEADER_HEIGHT = 56;
constexpr double INDENT = 36;

/// One line of text on a band as wide as the stage.
class Band final : public Sprite {
public:
    Band(double height, std::string_view skin, std::string_view text, Color color)
        : _skin(add<Image>(texture(skin))),
          _label(add<TextField>(stageWidth() - 2 * units(INDENT), height, text,
                                smallFont(units(40), color, HAlign::Left), TextFit::Shrink)) {
        _skin->setSize(stageWidth(), height);
        _label->setX(whole(units(INDENT)));
    }

    void setSkin(std::string_view skin) { _skin->setTexture(texture(skin)); }
    void setText(std::string_view text) { _label->setText(text); }

private:
    // Members are initialised in the order of declaration: the skin is added first and lies behind
    // the label.
    std::shared_ptr<Image> _skin;
    std::shared_ptr<TextField> _label;
};

class ProductRow final : public controls::ItemRenderer {
public:
    ProductRow() : _band(add<Band>(whole(units(ROW_HEIGHT)), "ecruRect", "", AppModel::COLOR_BROWN)) {
        const auto line = add<Quad>(stageWidth(), 1, AppModel::COLOR_BROWN, 0.2);
        // The line lies inside the band, at 89 when the band is 90 high, and so does not make the
        // row taller.
        line->setY(_band->height() - line->height());
    }

private:
    // This must stay the height that the constructor gives the band, or rows would overlap or
    // stand apart.
    base::Size measure() override { return {stageWidth(), whole(units(ROW_HEIGHT))}; }
    void onDataChanged() override { _band->setText(data().label); }
    void onSelectedChanged() override {
        _band->setSkin(isSelected() ? "overAccordBtnGreyHover" : "ecruRect");
    }

    std::shared_ptr<Band> _band;
};

controls::Skin groupHeader(const std::string& letter) {
    return std::make_shared<Band>(whole(units(GROUP_HEADER_HEIGHT)), "monthBtnSkin", letter,
                                  AppModel::COLOR_BTNS);
}

// Letters without products get no group, so a group's index counts the groups present and not the
// alphabet: with A, C and G in use, G has index 2.
std::vector<controls::ListGroup> groupsOf(const FruitsLetters& letters) {
    std::vector<controls::ListGroup> groups;
    for (const FruitsLetter& letter : inPolishOrder(letters)) {
        groups.push_back({.header = letter.letter});
        // The url travels as the row's data, and openProduct casts it back to std::string; another
        // type here would make that cast throw.
        for (const Entry& product : letter.items)
            groups.back().items.push_back({.label = base::toUpper(product->name), .data = product->url});
    }
    return groups;
}

} // namespace

void FruitsListPage::init() {
    std::optional<std::string> monthFilter = monthFilterOfAddress();
    // A month in the address wins over the remembered one. A memory of the whole set holds no
    // month and leaves the list unfiltered.
    if (!monthFilter && AppModel::fruitsUserData())
        monthFilter = AppModel::fruitsUserData()->month;
    loadAndSlideIn(std::move(monthFilter));
}

void FruitsListPage::initSubPage() {
    setHeaderTitle(base::toUpper(fruits().monthName()));
    if (hasProducts())
        addList();
    else
        showEmptyMonth();
}

void FruitsListPage::addList() {
    const auto list = add<controls::GroupedList>(
        controls::ScrollOptions{.bounds = {0, headerHeight(), stageWidth(), stageHeight() - headerHeight()},
                                .horizontal = controls::ScrollPolicy::Off},
        controls::rowsOf<ProductRow>(), groupHeader);
    // The groups must be in place before the list can scroll to one of them.
    list->setGroups(groupsOf(fruits().fruitsLetters()));
    if (const auto& memory = AppModel::fruitsUserData())
        list->scrollToGroup(memory->g);
    // The list is captured by reference, because a shared pointer kept in its own listener would
    // keep the list alive for good. A change that leaves no row selected opens nothing.
    list->addEventListener(Event::CHANGE, {whileShown(), [this, &list = *list] {
                                               if (const auto row = list.selectedRow())
                                                   openProduct(*row);
                                           }});
}

void FruitsListPage::openProduct(const controls::ItemRenderer& row) const {
    FruitsUserData memory{.g = row.groupIndex(), .i = row.index(), .month = fruits().monthFilter()};
    std::string monthQuery;
    if (memory.month) {
        // Back to counting from 0 for the address: the filter "5" gives "month=5&monthnum=4&",
        // from which monthFilterOfAddress makes "5" again.
        memory.monthnum = base::toInt32(*memory.month) - 1;
        monthQuery = base::concat("month=", *memory.month, "&monthnum=", memory.monthnum, '&');
    }
    AppModel::fruitsUserData() = memory;
    openPage(base::concat("FilterFruitsMainPage?", monthQuery,
                          "item=", std::any_cast<std::string>(row.data().data), "&back=FruitsListPage"),
             Anim::FROM_RIGHT);
}

} // namespace zok

/*
 * Shows a count as one cell per digit plus a cell with the word for people. The first count to
 * arrive adds the captions and schedules the cells; later ones update them. A timer keeps asking
 * for a new count, which comes back through `onCount`.
 */
#include "zok/view/ui/modules/PeopleCounter.h"

#include "base/Text.h"
#include "platform/Platform.h"
#include "zok/view/pages/lunvar/GroupFormat.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

constexpr double REFRESH_MS = 12'000;

std::shared_ptr<PeopleCounterItem> digitCell() {
    return std::make_shared<PeopleCounterItem>("", base::Size{68, 90});
}

std::shared_ptr<PeopleCounterItem> peopleCell(std::string_view word) {
    auto cell = digitCell();
    const Rect square = cell->bg().bounds();
    cell->add<Image>(texture("avatar_rect"))->setBounds(square);

    const auto text = fittedLine(0.9 * square.width, word, bigFont(units(32), CounterItem::TEXT_COLOR));
    // The word fills at most 0.9 of the width, which leaves 0.05 on either side, and ends a fifth
    // above the square's bottom.
    text->setPosition(0.05 * square.width, 0.8 * square.height - text->height());
    cell->setTxt(text);
    cell->setStr(word);
    return cell;
}

/// The line above the cells, whose verb goes with the count as the word in the last cell does.
std::string signedBy(std::int32_t count) {
    return base::concat("APEL ", pluralForm(count, "PODPISAŁA", "PODPISAŁY", "PODPISAŁO"), " JUŻ");
}

} // namespace

void PeopleCounter::onCount(std::int32_t count) {
    _people = count;
    _digits = std::to_string(count);
    // A count that comes between the captions and the cells is just stored, and `createCounter`
    // then shows the newest one.
    if (!_headline) {
        _headline = addCaption("PELMARO", 58);
        addCaption("BĄDŹ MOIM GŁOSEM. POMÓŻ.", 40);
        _signedBy = addCaption(signedBy(count), 36, 8);
        prepareCounter(*digitCell());
    } else if (!cells().empty()) {
        showDigits();
    }
}

void PeopleCounter::createCounter() {
    showDigits();
    platform::clock().every(REFRESH_MS, {&_count, &PeopleCount::refresh});
    addButtonAndArrow(units(20), 70);
    addHelpButton();
    AppModel::fakeEvent();
}

void PeopleCounter::showDigits() {
    // Going from 999 to 1000 needs five cells instead of four, so the row is rebuilt. With the
    // same number of digits the cells stay, and just those whose value changes flash.
    if (cells().size() != _digits.size() + 1) {
        Cells row;
        while (row.size() < _digits.size())
            row.push_back(digitCell());
        row.push_back(peopleCell(people(_people)));
        showCells(std::move(row));
    }
    for (std::size_t i = 0; i < _digits.size(); ++i)
        cells()[i]->setStr(_digits.substr(i, 1));
    // The word's form depends on the count, so it may change while the number of digits does not.
    cells().back()->setStr(people(_people));
    _signedBy->setText(signedBy(_people));
}

void PeopleCounter::addHelpButton() {
    const auto help = pictureButton("fruitsHelpBtn",
                                    {this, [] { showHelp(Model::getWord("PEOPLE_COUNTER_POPUP"), 8, 42); }});
    help->setPosition(whole(_headline->right() - units(16)), whole(_headline->y() - units(40)));
    addChild(help);
    fadeIn(*help, 0.5, 0.5);
}

} // namespace zok

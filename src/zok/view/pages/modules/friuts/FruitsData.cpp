/*
 * Selects the products of a month, or all of them, builds their child entries and groups these by
 * initial. The month filter decides both the name of the set and, through isSelected, which
 * products enter it. The groups live in a map sorted by bytes, so whoever shows them goes through
 * inPolishOrder.
 */
#include "zok/view/pages/modules/friuts/FruitsData.h"

#include "base/Text.h"

namespace zok {
namespace {

constexpr std::u32string_view POLISH_ALPHABET = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ";

// The ids are compared as text: the filter "5" matches "5" but not "05". A month that the calendar
// does not list counts as out of season.
bool isInSeason(const base::Xml& calendar, std::string_view monthId) {
    for (const base::Xml& month : calendar.children("month")) {
        if (month.attribute("id") == monthId) {
            const int value = base::toInt32(month.text());
            return value == 1 || value == 2;
        }
    }
    return false;
}

} // namespace

std::string initialOf(const quillaby::StructureObj& product) {
    return base::toUpper(base::firstCharacter(product.name));
}

// The map's own order would put "Ą" after "Z", since its UTF-8 bytes are greater.
std::vector<FruitsLetter> inPolishOrder(const FruitsLetters& letters) {
    std::vector<FruitsLetter> ordered;
    for (const char32_t letter : POLISH_ALPHABET) {
        if (const auto found = letters.find(base::toUtf8(letter)); found != letters.end())
            ordered.push_back(found->second);
    }
    return ordered;
}

FruitsData::FruitsData(quillaby::Entry pd, std::optional<std::string> monthFilter)
    : ModuleData(std::move(pd)), _monthFilter(std::move(monthFilter)) {}

std::string_view FruitsData::monthName() const {
    if (!_monthFilter)
        return "WSZYSTKIE";
    const int month = base::toInt32(*_monthFilter);
    // "1" gives the first name, "styczeń"; "0" and "13" give an empty name, on which isSelected
    // turns every product down.
    return month >= 1 && month <= std::ssize(monthsNamePL) ? monthsNamePL[month - 1] : "";
}

void FruitsData::onXMLData() {
    const auto products =
        buildItemEntries({.className = "FruitsItemPage",
                          .select = [this](const base::Xml& item) { return isSelected(item); }});

    _fruitsLetters.clear();
    for (const quillaby::Entry& product : products) {
        product->set("monthName", monthName());
        const std::string letter = initialOf(*product);
        // The record is made for the first product of a letter alone, so its url stays that
        // product's; later ones just join the items.
        _fruitsLetters.try_emplace(letter, FruitsLetter{.letter = letter, .url = product->fullUrl})
            .first->second.items.push_back(product);
    }
    ModuleData::onXMLData();
}

bool FruitsData::isSelected(const base::Xml& item) const {
    if (!_monthFilter)
        return true;
    return !monthName().empty() && isInSeason(item.child("content").child("calendar"), *_monthFilter);
}

} // namespace zok

#pragma once

#include "zok/model/data/ModuleData.h"

#include <array>

namespace zok {

/// The products whose names begin with one letter.
struct FruitsLetter {
    std::string letter;
    /// The address of the first of them.
    std::string url;
    std::vector<quillaby::Entry> items;

    [[nodiscard]] std::size_t count() const { return items.size(); }
};

using FruitsLetters = std::map<std::string, FruitsLetter, std::less<>>;

/// The capital that a product is listed under.
[[nodiscard]] std::string initialOf(const quillaby::StructureObj& product);
/// The letters in the order of the Polish alphabet; one that is not in it is left out.
[[nodiscard]] std::vector<FruitsLetter> inPolishOrder(const FruitsLetters& letters);

/// Turns the fruits and vegetables, all or those in season in one month, into child entries of a page.
class FruitsData final : public ModuleData {
public:
    static constexpr std::array<std::string_view, 12> monthsNamePL{
        "styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
        "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};

    /// The filter is "1" to "12". Any other text is a month in which nothing grows.
    FruitsData(quillaby::Entry pd, std::optional<std::string> monthFilter);

    [[nodiscard]] const FruitsLetters& fruitsLetters() const { return _fruitsLetters; }
    [[nodiscard]] const std::optional<std::string>& monthFilter() const { return _monthFilter; }
    /// What the set of products is called; empty when the filter names no month.
    [[nodiscard]] std::string_view monthName() const;

protected:
    void onXMLData() override;

private:
    [[nodiscard]] bool isSelected(const base::Xml& item) const;

    std::optional<std::string> _monthFilter;
    FruitsLetters _fruitsLetters;
};

} // namespace zok

/*
 * Collects figures as finished table rows and remembers whether one has missed its bound. Nothing
 * is written until print, so a benchmark that ends early through require leaves no partial table.
 */
#include "bench/Report.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr int NAME_WIDTH = 62;
constexpr int FIGURE_WIDTH = 10;
constexpr int VERDICT_WIDTH = 6;

std::string figure(double value, Unit unit) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(unit.decimals) << value << (unit.name.empty() ? "" : " ")
         << unit.name;
    return text.str();
}

// The width holds for one output only, so it is set again for each cell. It pads but never cuts: a
// longer name pushes its row out of line.
std::string row(std::string_view what, std::string_view value, std::string_view most,
                std::string_view verdict) {
    std::ostringstream text;
    text << "| " << std::left << std::setw(NAME_WIDTH) << what << std::right;
    for (const std::string_view cell : {value, most})
        text << " | " << std::setw(FIGURE_WIDTH) << cell;
    text << " | " << std::left << std::setw(VERDICT_WIDTH) << verdict << " |\n";
    return text.str();
}

} // namespace

void Report::add(std::string_view what, double value, Unit unit, std::optional<double> most) {
    if (!most) {
        _rows += row(what, figure(value, unit), "", "");
        return;
    }
    // A value equal to its bound keeps it, and one miss stays for good.
    const bool kept = value <= *most;
    _keepsEveryBound &= kept;
    _rows += row(what, figure(value, unit), figure(*most, unit), kept ? "ok" : "MISSED");
}

void Report::print() const {
    // Nine dashes and a colon fill the ten columns, and the colon aligns the Markdown column to
    // the right.
    const std::string toTheRight = std::string(FIGURE_WIDTH - 1, '-') + ':';
    std::cout << row("", "measured", "at most", "")
              << row(std::string(NAME_WIDTH, '-'), toTheRight, toTheRight, std::string(VERDICT_WIDTH, '-'))
              << _rows;
}

double median(std::vector<double> values) {
    require(!values.empty(), "nothing was measured");
    std::ranges::sort(values);
    // The third smallest of five. Of an even number it is the upper of the middle two.
    return values[values.size() / 2];
}

void require(bool holds, std::string_view otherwise) {
    if (!holds)
        throw std::runtime_error(std::string(otherwise));
}

} // namespace bench

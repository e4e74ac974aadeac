/*
 * Prepares counts for Polish text by their decimal digits.
 */
#include "zok/view/pages/lunvar/GroupFormat.h"

namespace zok {

std::string groupDigits(int number) {
    constexpr std::size_t GROUP = 3;
    std::string text = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Going from the right keeps the places still to come valid: "1234567" becomes "1234 567",
    // then "1 234 567". Counting the sign in stops "-100" from becoming "- 100".
    for (std::size_t end = text.size(); end > sign + GROUP; end -= GROUP)
        text.insert(end - GROUP, " ");
    return text;
}

std::string_view pluralForm(std::int64_t count, std::string_view one, std::string_view few,
                            std::string_view many) {
    const std::int64_t size = count < 0 ? -count : count;
    if (size == 1)
        return one;
    const std::int64_t units = size % 10;
    const std::int64_t tens = size % 100;
    // The last two digits decide the exception: 112 ends in 12 and takes `many`, 122 takes `few`.
    return units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few : many;
}

} // namespace zok

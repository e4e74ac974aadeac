#include "zok/view/pages/lunvar/GroupFormat.h"

namespace zok {

std::string groupDigits(int number) {
    constexpr std::size_t GROUP = 3;
    std::string text = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > sign + GROUP; end -= GROUP)
        text.insert(end - GROUP, " ");
    return text;
}

} // namespace zok

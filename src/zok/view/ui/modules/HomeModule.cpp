/*
 * Reads a module's date from its data, and scales a module to the room between its top and the
 * bottom bar.
 */
#include "zok/view/ui/modules/HomeModule.h"

#include <algorithm>

namespace zok {

platform::LocalTime dateOf(const DataObject& data) {
    return {.year = data.number("year"),
            .month = whole(data.number("month")),
            .day = data.number("day"),
            .hour = data.number("h"),
            .minute = data.number("m"),
            .second = data.number("s")};
}

void HomeModule::fitAboveBottomBar(double contentHeight) {
    const double room = stageHeight() - AppModel::bottomHeight() - y();
    // With 600 of room, content 800 high gets 0.75, and on a stage 1000 wide x becomes 125.
    const double scale = std::min(1.0, room / contentHeight);
    setScale(scale);
    setX(whole((1 - scale) * stageWidth() / 2));
}

} // namespace zok

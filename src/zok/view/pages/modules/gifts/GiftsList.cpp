/*
 * Sizes the scroll container from what the header and the bottom bar leave of the stage, and only
 * then calls addBtns, whose overrides read its measurements.
 */
#include "zok/view/pages/modules/gifts/GiftsList.h"

#include "controls/ScrollContainer.h"

namespace zok {

void GiftsList::build() {
    const Rect inside = AppModel::borderRect();
    const double height = stageHeight() - headerHeight() - AppModel::bottomHeight();
    _container = add<controls::ScrollContainer>(
        controls::ScrollOptions{.bounds = {inside.x, headerHeight(), inside.width, height},
                                .horizontal = controls::ScrollPolicy::Off});
    addBtns(_moduleData);
}

} // namespace zok

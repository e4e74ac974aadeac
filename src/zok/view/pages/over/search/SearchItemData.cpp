/*
 * Joins a hit's page, its item if it has one and the way back into one address.
 */
#include "zok/view/pages/over/search/SearchItemData.h"

#include "zok/model/Navigation.h"

namespace zok {

std::string SearchItemData::getUrl() const {
    const std::string item = url ? "item=" + *url + "&" : "";
    return parentUrl + "?" + item + "back=" + Model::getFullURL(MAIN_LAYER);
}

} // namespace zok

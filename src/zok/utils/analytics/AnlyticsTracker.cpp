/*
 * Listens for view changes in the model and hands the main layer's address to the virtual setView,
 * so a subclass decides where the report goes.
 */
#include "zok/utils/analytics/AnlyticsTracker.h"

#include "base/Log.h"
#include "zok/model/Navigation.h"

namespace zok {

AnlyticsTracker::AnlyticsTracker() {
    Model::addEventListener(Model::TESSEL_VIEW_CHANGED, {this, &AnlyticsTracker::onViewChanged});
}

void AnlyticsTracker::setView(const std::string& address) {
    base::log("3: ANL: setView ", address);
}

void AnlyticsTracker::setEvent(const std::string& action, const std::optional<std::string>& label,
                               int value) {
    base::log("3: ANL: setEvent ", action, ' ', label.value_or("null"), ' ', value);
}

void AnlyticsTracker::onViewChanged() {
    const std::string page = Model::getFullURL(MAIN_LAYER);
    // A view change that leaves the main layer's address alone is not reported again. _lastPage
    // starts absent, so the first address always counts as new.
    if (page == _lastPage)
        return;
    _lastPage = page;
    base::log("track me ", page);
    setView(page);
}

} // namespace zok

#include "zok/model/VersionData.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "zok/model/AppModel.h"
#include "zok/model/data/DataFile.h"
#include "zok/model/data/ModuleLoad.h"

namespace zok {

/// The types that one call of `loadSearchXmls` has still to load, last first.
struct VersionData::Preload {
    std::vector<std::string> waiting{"fruits",    "south-america", "food",   "north-america", "australia",
                                     "africa",    "asia",          "europe", "waste",         "supper",
                                     "dinners",   "energy",        "cert",   "breakfast",     "water",
                                     "traveling", "fishes",        "snacks", "paper"};
};

VersionData::VersionData() {
    const DataFile file{XML_LOCAL_URL};
    const auto onDownloaded = [this, file](base::Xml listing, DataFile::Failure failure) {
        // Behind a Wi-Fi's login page too: the stored paths are needed as soon as the user has logged in.
        if (failure == DataFile::Failure::NoData)
            file.read({this, &VersionData::setStoredListing});
        else
            setListing(std::move(listing), true);
    };
    file.download(AppModel::serverAddress("/pl/"), LARGEST_LISTING, {this, onDownloaded});
    // However slow the line, the start goes on as it does offline; the listing still on its way serves the
    // modules loaded after it has come.
    const auto onLate = [this, file] {
        if (_complete)
            return;
        base::log("The listing has not come within ", START_WAIT_MS / 1000,
                  " s: the stored one serves meanwhile");
        file.read({this, &VersionData::setStoredListing});
    };
    platform::clock().after(std::max(0.0, START_WAIT_MS - platform::clock().elapsedMs()), {this, onLate});
}

void VersionData::setStoredListing(base::Xml listing) {
    setListing(std::move(listing), false);
}

void VersionData::setListing(base::Xml listing, bool fromServer) {
    if (fromServer || !_fromServer) {
        _listing = std::move(listing);
        _fromServer = fromServer;
    }
    if (!std::exchange(_complete, true))
        dispatchEvent(base::Event::COMPLETE);
}

std::string VersionData::getXMLPath(std::string_view type) {
    return base::concat("data/xml/", type, ".xml");
}

base::Xml VersionData::getTypeXML(std::string_view type) const {
    for (const base::Xml& item : _listing.children("item")) {
        if (item.childText("type") == type)
            return item;
    }
    return {};
}

std::optional<std::string> VersionData::getXMLCmsPath(std::string_view type) const {
    const std::string path = getTypeXML(type).child("xmlCmsUrl").text();
    // Anything else, such as "@other.example", could lead away from the server.
    if (!path.starts_with('/'))
        return std::nullopt;
    return AppModel::serverAddress(path);
}

std::int32_t VersionData::getLastDate(std::string_view type) const {
    return base::toInt32(getTypeXML(type).child("lastUpdate").text());
}

int VersionData::loadSearchXmls() {
    const auto preload = std::make_shared<Preload>();
    preloadNext(preload);
    return static_cast<int>(preload->waiting.size());
}

void VersionData::preloadNext(const std::shared_ptr<Preload>& preload) {
    if (preload->waiting.empty()) {
        dispatchEvent(SEARCH_DATA_COMPLETE);
        return;
    }
    dispatchEvent(SEARCH_DATA_NEXT);
    const std::string type = std::move(preload->waiting.back());
    preload->waiting.pop_back();
    const auto onLoaded = [this, preload, type] {
        // A module that could not be had counts as loaded, so that the next search does not wait for it.
        AppModel::moduleDatas().try_emplace(type);
        preloadNext(preload);
    };
    if (ModuleLoad::cached(type))
        onLoaded();
    else
        ModuleLoad::start(type, {this, onLoaded});
}

} // namespace zok

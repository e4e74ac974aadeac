#pragma once

#include "base/EventDispatcher.h"
#include "base/Xml.h"

#include <cstdint>

namespace zok {

/// The listing of the server's modules, fetched once per run, and the preloading of the searchable ones.
class VersionData final : public base::EventDispatcher {
public:
    static constexpr std::string_view SEARCH_DATA_NEXT = "searchDataNext";
    static constexpr std::string_view SEARCH_DATA_COMPLETE = "searchDataComplete";
    static constexpr std::string_view XML_DATA_COMPLETE = "xmlDataComplete";
    static constexpr const char* XML_LOCAL_URL = "data/xml/version.xml";
    /// The listing takes a few kilobytes; an answer many times larger is no listing.
    static constexpr std::size_t LARGEST_LISTING = 256 * 1024;
    /// From the app's launch, the longest that the start waits for the server's listing.
    static constexpr double START_WAIT_MS = 15'000;

    /// Starts the download, for which the stored listing stands in when the server's does not come, or not
    /// within START_WAIT_MS of the launch. "complete" follows once, as a later event, also when no listing
    /// could be had. A listing that comes later replaces the stored one from then on.
    VersionData();

    [[nodiscard]] static std::string getXMLPath(std::string_view type);
    /// The listing's first item of that type, or none.
    [[nodiscard]] base::Xml getTypeXML(std::string_view type) const;
    /// The module's full address; absent when the listing gives no path on the server for it.
    [[nodiscard]] std::optional<std::string> getXMLCmsPath(std::string_view type) const;
    /// Unix seconds; 0 for a type that is not listed.
    [[nodiscard]] std::int32_t getLastDate(std::string_view type) const;

    /// Brings the searchable modules into the cache, one at a time, and tells how many it has not started
    /// yet. When all are cached already, every event is sent before it returns.
    int loadSearchXmls();

    /// The sections that the search offers.
    base::Xml sXML;

private:
    struct Preload;

    void setStoredListing(base::Xml listing);
    void setListing(base::Xml listing, bool fromServer);
    void preloadNext(const std::shared_ptr<Preload>& preload);

    base::Xml _listing;
    bool _fromServer = false;
    /// Whether "complete" was sent.
    bool _complete = false;
};

} // namespace zok

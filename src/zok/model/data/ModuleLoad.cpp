/*
 * Finds the best document for a module among the cache, the device and the server. A load reads
 * the device's copy first, then either answers with it or goes on to the download, keeping the
 * copy as a fallback. The ModuleLoad is copied into each callback, so its type and the caller's
 * callback last until the final step without a separate owner.
 */
#include "zok/model/data/ModuleLoad.h"

#include "base/Log.h"
#include "base/Text.h"
#include "base/Url.h"
#include "platform/Clock.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "zok/model/AppModel.h"
#include "zok/model/VersionData.h"
#include "zok/model/data/ContentNames.h"
#include "zok/model/data/DataFile.h"

namespace zok {
namespace {

using base::Xml;

/// By how much a copy may be older than the listing says and still be fresh.
constexpr double TOLERANCE_SECONDS = 1;

/// A type can come from an address, and it becomes part of a path.
bool isPlainName(std::string_view type) {
    // The type becomes part of a file path, and with neither dot nor slash in this list a name
    // such as "a/b" cannot point into another folder.
    constexpr std::string_view ALLOWED = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    return !type.empty() && type.find_first_not_of(ALLOWED) == std::string_view::npos;
}

DataFile fileOf(std::string_view type) {
    return {VersionData::getXMLPath(type)};
}

/// What the server has begun to send and this app does not read is left out of the pages without a word, so
/// the debug log names it.
void noteUnknownNames(std::string_view type, const Xml& document) {
    for (const std::string& name : ContentNames::unknownIn(document, ContentNames::Kind::Module)) {
        const bool isAttribute = base::contains(name, "@");
        base::log("The module ", type, " holds the ", isAttribute ? "attribute " : "element ", name,
                  ", which the app does not read");
    }
}

} // namespace

std::optional<Xml> ModuleLoad::cached(std::string_view type) {
    const auto found = AppModel::moduleDatas().find(type);
    // With alwaysRefreshData on, the cache counts as empty even when it holds the module, so the
    // caller starts a load.
    if (AppModel::alwaysRefreshData() || found == AppModel::moduleDatas().end())
        return std::nullopt;
    return found->second;
}

void ModuleLoad::start(const std::string& type, base::Callback<Xml> done) {
    if (!isPlainName(type)) {
        base::log("Not a module type: ", base::percentEncode(type));
        // The zero delay keeps the answer a later event for a refused type too, so a caller never
        // gets its callback from inside start.
        platform::clock().after(0, {AppModel::owner(), [done = std::move(done)] { done({}); }});
        return;
    }
    const ModuleLoad load(type, std::move(done));
    fileOf(type).read({AppModel::owner(), [load](const Xml& copy) { load.onRead(copy); }});
}

void ModuleLoad::onRead(const Xml& copy) const {
    // The copy is cached before its date is checked, so other pages can use it while a newer one
    // is being downloaded.
    remember(copy);
    if (!copy || isStale(copy))
        download(copy);
    else
        _done(copy);
}

void ModuleLoad::download(const Xml& copy) const {
    const auto& versions = AppModel::versionData();
    const auto url = versions ? versions->getXMLCmsPath(_type) : std::nullopt;
    if (!url) {
        base::log("The listing has no server path for the module ", _type);
        _done(copy);
        return;
    }
    const auto onDownloaded = [load = *this, copy](const Xml& document, DataFile::Failure) {
        noteUnknownNames(load._type, document);
        load.remember(document);
        // The failure value is not needed here: a document that could not be stored is still the
        // newest, and without a document the earlier copy, which may itself be none, is the
        // answer.
        load._done(document ? document : copy);
    };
    fileOf(_type).download(*url, platform::Network::LARGEST_DOWNLOAD, {AppModel::owner(), onDownloaded});
}

bool ModuleLoad::isStale(const Xml& copy) const {
    const auto& versions = AppModel::versionData();
    const double freshDate = versions ? versions->getLastDate(_type) : 0;
    if (freshDate == 0)
        base::log("The listing has no date for the module ", _type);
    const double copyDate = base::toInt32(copy.attribute("lastUpdate").value_or(""));
    // With a listed date of 1000, a copy dated 999 is still fresh and one dated 998 is stale. A
    // listed date of 0 means unknown and does not make a copy stale.
    return AppModel::alwaysRefreshData() || (freshDate != 0 && freshDate - copyDate > TOLERANCE_SECONDS);
}

void ModuleLoad::remember(const Xml& document) const {
    // An empty document is skipped, so a failed download leaves the cached copy in place.
    if (document)
        AppModel::moduleDatas()[_type] = document;
}

} // namespace zok

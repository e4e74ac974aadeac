/*
 * Keeps a content file in two places, the shipped one and a downloaded one that takes precedence,
 * and hands either out as a parsed document. Reading falls back from the downloaded copy to the
 * shipped one; downloading parses the answer before writing it, so a reply that is no data file
 * never replaces a copy. The callbacks run under AppModel::owner() and capture paths and documents
 * by value, so the DataFile itself may be a temporary.
 */
#include "zok/model/data/DataFile.h"

#include "base/Log.h"
#include "platform/Network.h"
#include "platform/Platform.h"
#include "zok/model/AppModel.h"

namespace zok {
namespace {

using base::Xml;
using platform::Bytes;
using platform::File;

File downloadedCopy(const std::string& path) {
    return File::documents(AppModel::LOCAL_STORAGE).resolve(path);
}

/// Well-formed is not enough: so may be the login page with which a public Wi-Fi answers everything.
Xml parseData(const Bytes& bytes) {
    // Absent bytes, broken markup and a wrong root element all end as the same empty document, so
    // callers need to test only that.
    const Xml root = bytes ? Xml::parse(*bytes) : Xml();
    return root.name() == "data" ? root : Xml();
}

void readCopy(const File& file, base::Callback<Xml> done) {
    platform::files().read(
        file, {AppModel::owner(), [done = std::move(done)](const Bytes& bytes) { done(parseData(bytes)); }});
}

} // namespace

void DataFile::read(base::Callback<Xml> done) const {
    const File shipped = File::application(path);
    if (!platform::files().exists(downloadedCopy(path))) {
        readCopy(shipped, std::move(done));
        return;
    }
    const auto onRead = [shipped, done = std::move(done)](const Xml& document) {
        if (document)
            return done(document);
        base::log("The downloaded copy of ", shipped.path, " is damaged");
        readCopy(shipped, done);
    };
    readCopy(downloadedCopy(path), {AppModel::owner(), onRead});
}

void DataFile::download(const std::string& url, std::size_t largestAnswer,
                        base::Callback<Xml, Failure> done) const {
    const auto onAnswer = [url, file = downloadedCopy(path), done = std::move(done)](Bytes bytes) {
        const Xml document = parseData(bytes);
        if (!bytes || !document) {
            base::log(url, bytes ? " is no data file" : " could not be downloaded");
            return done({}, Failure::NoData);
        }
        const auto onWritten = [url, document, done](bool written) {
            if (!written)
                base::log(url, " could not be stored, and serves only until the app ends");
            done(document, written ? Failure::None : Failure::NotStored);
        };
        // The bytes may be moved out here because the document is already parsed and held by
        // onWritten, which gives it to the caller even when the write fails.
        platform::files().writeLater(file, std::make_shared<const std::string>(std::move(*bytes)),
                                     {AppModel::owner(), onWritten});
    };
    platform::network().getPromptly(url, largestAnswer, {AppModel::owner(), onAnswer});
}

} // namespace zok

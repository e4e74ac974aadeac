#pragma once

#include "base/Callback.h"
#include "base/Xml.h"

namespace zok {

/// The copies of one content file, the listing or a module: the downloaded one and the app's own.
///
/// Each operation answers as a later event, and runs to its end even when nobody waits for it any more.
struct DataFile {
    enum class Failure {
        None,
        /// There was no answer, or one that is no data file.
        NoData,
        /// The document came whole, and is given, but the old copy is still the one on the device.
        NotStored,
    };

    /// Reads the downloaded copy or, when that is missing or damaged, the app's. Gives none without either.
    void read(base::Callback<base::Xml> done) const;
    /// Replaces the downloaded copy, away from the app's thread, and then gives the new document; after a
    /// failure the old copy is whole. A page waits for it, so the whole answer must come within the
    /// network's deadline.
    void download(const std::string& url, std::size_t largestAnswer,
                  base::Callback<base::Xml, Failure> done) const;

    /// The same beneath the application folder and beneath the folder of downloads.
    std::string path;
};

} // namespace zok

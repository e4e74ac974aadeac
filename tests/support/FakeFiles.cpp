/*
 * Serves application files from the real folder on disk, with a test's changes laid over them, and
 * keeps documents and the local store in memory. Reads, `exists` and `list` all rest on `find`,
 * which picks the source by folder. Writes reach documents and records alone, and `Writes` decides
 * which of them fail. Delayed operations go through the clock, so their answers come when a test
 * advances it.
 */
#include "support/FakeFiles.h"

#include "base/Text.h"
#include "support/FakeClock.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace test {
namespace {

using platform::Bytes;
using platform::File;
using platform::Folder;

// The added slashes make ".." count as a whole segment: "../a" becomes "/../a/" and is refused,
// while "a..b" becomes "/a..b/" and passes.
bool staysInside(const File& file) {
    return !file.path.starts_with('/') && !base::contains("/" + file.path + "/", "/../");
}

std::string diskPath(const File& file) {
    return ZOK_APP_FOLDER "/" + file.path;
}

Bytes readFromDisk(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

} // namespace

const std::string* fileOnDisk(const std::string& path) {
    // A missing file is remembered too, so one created later in the same process is not seen. Map
    // entries stay where they are, so the returned pointers hold until the process ends.
    static std::map<std::string, Bytes> cache;
    const auto [entry, isNew] = cache.try_emplace(path);
    if (isNew)
        entry->second = readFromDisk(path);
    return entry->second ? &*entry->second : nullptr;
}

const std::string* FakeFiles::find(const File& file) const {
    if (!staysInside(file))
        return nullptr;
    if (file.folder == Folder::Documents) {
        const auto document = documents.find(file.path);
        return document == documents.end() ? nullptr : &document->second;
    }
    // An entry without a value marks a removed file and hides the one on disk.
    if (const auto changed = _changes.find(file.path); changed != _changes.end())
        return changed->second ? &*changed->second : nullptr;
    return fileOnDisk(diskPath(file));
}

std::vector<File> FakeFiles::list(const File& folder) const {
    // Every name that might be there; `exists` then picks those that are.
    std::set<std::string> names;
    // Names are gathered from all paths, whatever their folder, so a name may come from elsewhere;
    // the set merges duplicates and sorts the result.
    for (const auto& [path, bytes] : documents)
        names.emplace(base::afterLast(path, "/"));
    for (const auto& [path, bytes] : _changes)
        names.emplace(base::afterLast(path, "/"));
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(diskPath(folder), noSuchFolder))
        names.insert(entry.path().filename());

    std::vector<File> files;
    for (const std::string& name : names) {
        if (exists(folder.resolve(name)))
            files.push_back(folder.resolve(name));
    }
    return files;
}

Bytes FakeFiles::readNow(const File& file) const {
    const std::string* bytes = find(file);
    return bytes ? Bytes(*bytes) : std::nullopt;
}

void FakeFiles::read(const File& file, base::Callback<Bytes> done) {
    _clock.complete(0, std::move(done), readNow(file));
}

bool FakeFiles::write(const File& file, std::string_view bytes) {
    // `nextSucceeds` comes last because it counts: a write refused for its folder or path does not
    // use up a number.
    if (file.folder != Folder::Documents || !staysInside(file) || !writes.nextSucceeds())
        return false;
    documents[file.path] = bytes;
    return true;
}

void FakeFiles::writeLater(const File& file, std::shared_ptr<const std::string> bytes,
                           base::Callback<bool> done) {
    // The documents change when the clock runs this, not at the call, so a read in between still
    // gets the old bytes. The shared pointer keeps the new ones alive until then.
    const auto writeNow = [this, file, bytes, done = std::move(done)](bool) { done(write(file, *bytes)); };
    _clock.complete(laterWriteMs, base::Callback<bool>(this, writeNow), true);
}

void FakeFiles::removeLeftovers(const File& folder) {
    if (folder.folder != Folder::Documents)
        return;
    // The closing slash keeps "save" from matching "saved/x". An empty path matches all leftovers.
    const std::string prefix =
        folder.path.empty() || folder.path.ends_with('/') ? folder.path : folder.path + '/';
    std::erase_if(leftovers, [&](const std::string& path) { return path.starts_with(prefix); });
}

Bytes FakeLocalStore::read(const std::string& name) const {
    const auto record = records.find(name);
    return record == records.end() ? std::nullopt : Bytes(record->second);
}

bool FakeLocalStore::write(const std::string& name, std::string_view bytes) {
    if (!writes.nextSucceeds())
        return false;
    records[name] = bytes;
    return true;
}

bool FakeLocalStore::setAside(const std::string& name) {
    // Looks at `failAll` directly, so setting aside neither raises the count of writes nor fails
    // through `failNth`.
    if (writes.failAll || !records.contains(name))
        return false;
    auto record = records.extract(name);
    int number = 1;
    // Takes the first free number: with "a.1" present, "a" becomes "a.2", and no earlier copy is
    // overwritten.
    while (records.contains(base::concat(name, '.', number)))
        ++number;
    record.key() = base::concat(name, '.', number);
    records.insert(std::move(record));
    return true;
}

} // namespace test

#include "host/Disk.h"

#include "base/Log.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>

namespace host {
namespace {

namespace fs = std::filesystem;

/// A copy that is being written, hidden, and named so that no file of anyone else's is taken for one.
constexpr const char* TEMPORARY_PREFIX = ".partial-";
constexpr int TEMPORARY_DIGITS = 8;
/// Stands between a copy's digits and the name of the file that it is about to take, which its name records
/// so that the next start can tell the empty reservation of a save cut short from anyone else's file.
constexpr char RESERVING_SEPARATOR = '-';

SystemCalls& systemCalls() {
    static SystemCalls calls = SystemCalls::ofTheSystem();
    return calls;
}

SyncWatcher& syncWatcher() {
    static SyncWatcher watcher;
    return watcher;
}

std::string reasonOf(int error) {
    return std::generic_category().message(error);
}

/// Anything there, also a link that leads nowhere, takes a name.
bool isTaken(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// "<stem><suffix>" for the first, "<stem>-<number><suffix>" for the others.
fs::path numbered(const fs::path& stem, int number, const std::string& suffix) {
    return stem.string() + (number == 1 ? "" : '-' + std::to_string(number)) + suffix;
}

/// Writes all of it, also when the system takes it in pieces; gives the error, or 0.
int writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

/// Gives the error, or 0.
int syncNow(int descriptor, const fs::path& path) {
    if (syncWatcher())
        syncWatcher()(path);
    return systemCalls().sync(descriptor) == 0 ? 0 : errno;
}

/// Makes the folder's list of names durable, so that a file renamed or created in it stays there after a
/// power cut. Gives the error, or 0.
int syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    const int failure = syncNow(descriptor, folder);
    ::close(descriptor);
    // A file system that cannot sync a folder this way keeps its names by other means.
    return failure == EINVAL ? 0 : failure;
}

/// Creates the folder and those missing above it; gives the folders whose names changed, from the
/// deepest up: the folder itself and the parent of each one it created.
std::pair<std::vector<fs::path>, int> createFolders(const fs::path& folder) {
    std::vector<fs::path> changed{folder};
    while (!isTaken(changed.back()) && changed.back().has_relative_path())
        changed.push_back(changed.back().parent_path());
    std::error_code error;
    fs::create_directories(folder, error);
    return {std::move(changed), error.value()};
}

/// A new, empty file in the folder that only this call uses; gives its descriptor, or -1, and the error.
std::pair<int, int> createTemporary(const fs::path& folder, Readers readers, fs::path& temporary) {
    const mode_t mode = readers == Readers::Anyone ? 0666 : 0600;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString digits =
            QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(TEMPORARY_DIGITS, '0');
        temporary = folder / (TEMPORARY_PREFIX + digits.toStdString());
        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return {descriptor, descriptor >= 0 ? 0 : errno};
    }
    return {-1, EEXIST};
}

/// Takes the name with a new, empty file, created only if nothing holds the name, and then moves the copy
/// over that reservation of its own. The copy first takes a name that records the reservation, and `from`
/// follows it. Gives the error, or 0.
int moveOverReservation(fs::path& from, const fs::path& to) {
    const SystemCalls& calls = systemCalls();
    const std::string copy =
        from.filename().string().substr(0, std::strlen(TEMPORARY_PREFIX) + TEMPORARY_DIGITS);
    const fs::path recording = from.parent_path() / (copy + RESERVING_SEPARATOR + to.filename().string());
    if (calls.rename(from.c_str(), recording.c_str()) != 0)
        return errno;
    from = recording;
    const int reservation = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (reservation < 0)
        return errno;
    ::close(reservation);
    if (calls.rename(from.c_str(), to.c_str()) != 0) {
        const int failure = errno;
        ::unlink(to.c_str());
        return failure;
    }
    return 0;
}

/// Moves the file to the name unless something holds it, also where the file system refuses to be asked that
/// in one call; `from` follows the file while it is still a copy. Gives the error, or 0.
int moveWithoutReplacing(fs::path& from, const fs::path& to) {
    const SystemCalls& calls = systemCalls();
    if (calls.renameWithoutReplacing(from.c_str(), to.c_str()) == 0)
        return 0;
    // Some file systems refuse the flag. A link, too, never takes a name in use; FAT through FUSE refuses
    // both.
    if (errno != EINVAL)
        return errno;
    if (calls.link(from.c_str(), to.c_str()) != 0)
        return errno == EEXIST ? EEXIST : moveOverReservation(from, to);
    if (::unlink(from.c_str()) != 0) {
        // The file is in place; the next start removes the copy.
        const int failure = errno;
        base::log("Cannot remove ", from.string(), " after linking it to ", to.string(), ": ",
                  reasonOf(failure));
    }
    return 0;
}

/// Gives the path that the copy took, or none and the error; while the copy is not in place, `temporary`
/// follows it.
using Placing = std::function<std::pair<fs::path, int>(fs::path& temporary)>;

/// Writes the bytes as a new file in the folder, which `place` then moves to where it belongs, and makes
/// the file and every folder whose names changed durable. Gives the path it took, or none and the error.
std::pair<fs::path, int> writeThroughTemporary(const fs::path& folder, std::string_view bytes,
                                               Readers readers, const Placing& place) {
    const auto [changedFolders, creating] = createFolders(folder);
    if (creating != 0)
        return {{}, creating};
    fs::path temporary;
    const auto [descriptor, opening] = createTemporary(folder, readers, temporary);
    if (descriptor < 0)
        return {{}, opening};
    // Only a copy that is on the disk, whole, may take its place.
    int failure = writeAll(descriptor, bytes);
    if (failure == 0)
        failure = syncNow(descriptor, temporary);
    if (::close(descriptor) != 0 && failure == 0)
        failure = errno;
    fs::path placed;
    if (failure == 0)
        std::tie(placed, failure) = place(temporary);
    if (failure != 0) {
        ::unlink(temporary.c_str());
        return {{}, failure};
    }
    // The file is whole at its name now, so the write is done: were it reported failed, a retry would
    // only make a second copy.
    for (const fs::path& changed : changedFolders) {
        if (const int syncing = syncFolder(changed); syncing != 0)
            base::log("Cannot sync the folder ", changed.string(), " after writing ", placed.string(), ": ",
                      reasonOf(syncing));
    }
    return {placed, 0};
}

} // namespace

SystemCalls SystemCalls::ofTheSystem() {
    return {
        .renameWithoutReplacing =
            [](const char* from, const char* to) {
                return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
            },
        .link = [](const char* existing, const char* name) { return ::link(existing, name); },
        .rename = [](const char* from, const char* to) { return ::rename(from, to); },
        .sync = [](int descriptor) { return ::fsync(descriptor); },
    };
}

void setSystemCalls(SystemCalls calls) {
    systemCalls() = std::move(calls);
}

void setSyncWatcher(SyncWatcher watcher) {
    syncWatcher() = std::move(watcher);
}

platform::Bytes readFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    if (file.read(bytes.data(), std::ssize(bytes)) != std::ssize(bytes))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const QString& path, std::string_view bytes, Readers readers) {
    const fs::path target = QFileInfo(path).absoluteFilePath().toStdString();
    const auto replace = [&target](const fs::path& temporary) -> std::pair<fs::path, int> {
        return {target, systemCalls().rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno};
    };
    const int failure = writeThroughTemporary(target.parent_path(), bytes, readers, replace).second;
    if (failure != 0)
        base::log("Cannot write ", path.toStdString(), ": ", reasonOf(failure));
    return failure == 0;
}

std::optional<QString> addFile(const QString& stem, const QString& suffix, std::string_view bytes) {
    const fs::path first = QFileInfo(stem).absoluteFilePath().toStdString();
    // Whatever holds a name, also a link that leads nowhere or one that a program makes meanwhile, keeps it.
    const auto takeUnusedName = [&](fs::path& temporary) -> std::pair<fs::path, int> {
        for (int number = 1;; ++number) {
            const fs::path candidate = numbered(first, number, suffix.toStdString());
            const int failure = moveWithoutReplacing(temporary, candidate);
            if (failure != EEXIST)
                return {failure == 0 ? candidate : fs::path(), failure};
        }
    };
    const auto [added, failure] =
        writeThroughTemporary(first.parent_path(), bytes, Readers::Anyone, takeUnusedName);
    if (failure != 0) {
        base::log("Cannot add ", (stem + suffix).toStdString(), ": ", reasonOf(failure));
        return std::nullopt;
    }
    return QString::fromStdString(added.string());
}

namespace {

/// Gives whether the file is gone.
bool removeLeftover(const QString& path) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    const int failure = errno;
    base::log("Cannot remove the leftover ", path.toStdString(), ": ", reasonOf(failure));
    return false;
}

} // namespace

int removeLeftovers(const QString& folder) {
    static const QRegularExpression temporaryName(QString("^%1[0-9a-f]{%2}(?:%3(.+))?$")
                                                      .arg(QRegularExpression::escape(TEMPORARY_PREFIX))
                                                      .arg(TEMPORARY_DIGITS)
                                                      .arg(RESERVING_SEPARATOR));
    int removed = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        const QRegularExpressionMatch name = temporaryName.match(file.fileName());
        if (file.isSymLink() || !name.hasMatch())
            continue;
        // A save cut short between taking its name and moving its copy there left that name empty. The copy
        // goes last, so that a cleanup cut short, too, still finds the reservation.
        if (const QFileInfo reserved(file.dir(), name.captured(1));
            name.hasCaptured(1) && !reserved.isSymLink() && reserved.isFile() && reserved.size() == 0) {
            if (!removeLeftover(reserved.filePath()))
                continue;
            ++removed;
        }
        if (removeLeftover(file.filePath()))
            ++removed;
    }
    if (removed > 0)
        base::log("Removed ", removed, " leftover files from ", folder.toStdString());
    return removed;
}

QString unusedPath(const QString& stem, const QString& suffix) {
    const fs::path first = stem.toStdString();
    fs::path path = numbered(first, 1, suffix.toStdString());
    for (int number = 2; isTaken(path); ++number)
        path = numbered(first, number, suffix.toStdString());
    return QString::fromStdString(path.string());
}

} // namespace host

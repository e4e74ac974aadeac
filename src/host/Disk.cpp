#include "host/Disk.h"

#include "base/Log.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace host {
namespace {

/// A copy that is being written, hidden, and named so that no file of anyone else's is taken for one.
constexpr const char* TEMPORARY_PREFIX = ".partial-";
constexpr int TEMPORARY_DIGITS = 8;

std::string reasonOf(int error) {
    return std::generic_category().message(error);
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

/// A new, empty file in the folder that only this call uses; gives its descriptor, or -1, and the error.
std::pair<int, int> createTemporary(const std::filesystem::path& folder, Readers readers,
                                    std::filesystem::path& temporary) {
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

/// Gives the error, or 0.
int writeThroughTemporary(const std::filesystem::path& target, std::string_view bytes, Readers readers) {
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    if (error)
        return error.value();
    std::filesystem::path temporary;
    const auto [descriptor, opening] = createTemporary(target.parent_path(), readers, temporary);
    if (descriptor < 0)
        return opening;
    // Only a copy that is on the disk, whole, may take the old one's place.
    int failure = writeAll(descriptor, bytes);
    if (failure == 0 && ::fsync(descriptor) != 0)
        failure = errno;
    if (::close(descriptor) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure != 0)
        ::unlink(temporary.c_str());
    return failure;
}

} // namespace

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
    const std::filesystem::path target = QFileInfo(path).absoluteFilePath().toStdString();
    const int failure = writeThroughTemporary(target, bytes, readers);
    if (failure != 0)
        base::log("Cannot write ", path.toStdString(), ": ", reasonOf(failure));
    return failure == 0;
}

int removeLeftovers(const QString& folder) {
    static const QRegularExpression temporaryName(
        QString("^%1[0-9a-f]{%2}$").arg(QRegularExpression::escape(TEMPORARY_PREFIX)).arg(TEMPORARY_DIGITS));
    int removed = 0;
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        if (!file.isSymLink() && temporaryName.match(file.fileName()).hasMatch()) {
            if (QFile::remove(file.filePath()))
                ++removed;
            else
                base::log("Cannot remove the leftover ", file.filePath().toStdString());
        }
    }
    if (removed > 0)
        base::log("Removed ", removed, " leftover temporary files from ", folder.toStdString());
    return removed;
}

QString unusedPath(const QString& stem, const QString& suffix) {
    QString path = stem + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + '-' + QString::number(number) + suffix;
    return path;
}

} // namespace host

#include "host/Disk.h"

#include "base/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace host {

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
    QSaveFile file(path);
    // `commit` overlooks a failure to write out the last buffer, so that is done and checked first.
    const bool written =
        QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
        (readers == Readers::Anyone || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
        file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() && file.commit();
    if (!written)
        base::log("Cannot write ", path.toStdString(), ": ", file.errorString().toStdString());
    return written;
}

QString unusedPath(const QString& stem, const QString& suffix) {
    QString path = stem + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + '-' + QString::number(number) + suffix;
    return path;
}

} // namespace host

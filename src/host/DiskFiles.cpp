/*
 * Turns a folder and relative path into a disk path and does the file work there. Each operation
 * goes through `pathOf` first, and a refused path counts as absent, empty or failed. The delayed
 * forms run the immediate ones on a worker, one for reads and another for writes, so a read does
 * not wait for queued writes.
 */
#include "host/DiskFiles.h"

#include "host/Disk.h"

#include <QDir>
#include <QFileInfo>

namespace host {

using platform::Bytes;
using platform::File;
using platform::Folder;

DiskFiles::DiskFiles(QString applicationFolder, QString documentsFolder)
    : _applicationFolder(std::move(applicationFolder)), _documentsFolder(std::move(documentsFolder)) {}

bool DiskFiles::exists(const File& file) const {
    const auto path = pathOf(file);
    return path && QFileInfo(*path).isFile();
}

std::vector<File> DiskFiles::list(const File& folder) const {
    std::vector<File> files;
    if (const auto path = pathOf(folder)) {
        for (const QString& name : QDir(*path).entryList(QDir::Files, QDir::Name))
            files.push_back(folder.resolve(name.toStdString()));
    }
    return files;
}

Bytes DiskFiles::readNow(const File& file) const {
    const auto path = pathOf(file);
    return path ? readFile(*path) : std::nullopt;
}

void DiskFiles::read(const File& file, base::Callback<Bytes> done) {
    _reader.run([this, file] { return readNow(file); }, std::move(done));
}

// Only the documents folder is written; a file of the application folder gives false before the
// disk is touched.
bool DiskFiles::write(const File& file, std::string_view bytes) {
    const auto path = pathOf(file);
    return file.folder == Folder::Documents && path && replaceFile(*path, bytes, Readers::Anyone);
}

// The job shares ownership of the bytes, so they last until it has run.
void DiskFiles::writeLater(const File& file, std::shared_ptr<const std::string> bytes,
                           base::Callback<bool> done) {
    _writer.run([this, file, bytes = std::move(bytes)] { return write(file, *bytes); }, std::move(done));
}

void DiskFiles::removeLeftovers(const File& folder) {
    if (const auto path = pathOf(folder); path && folder.folder == Folder::Documents)
        host::removeLeftovers(*path);
}

std::optional<QString> DiskFiles::pathOf(const File& file) const {
    const QString path = QDir::cleanPath(QString::fromStdString(file.path));
    // Checked after cleaning, which folds inner steps: "a/../b" becomes "b" and passes,
    // "a/../../b" becomes "../b" and is refused.
    if (path.startsWith('/') || path == ".." || path.startsWith("../") || path.contains(QChar::Null))
        return std::nullopt;
    return (file.folder == Folder::Application ? _applicationFolder : _documentsFolder) + '/' + path;
}

} // namespace host

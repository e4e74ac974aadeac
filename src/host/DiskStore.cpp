/*
 * Maps each record name to one file directly in the store's folder, refusing any that is not a
 * plain file name.
 */
#include "host/DiskStore.h"

#include "base/Url.h"
#include "host/Disk.h"

#include <QDir>
#include <QFileInfo>

namespace host {

platform::Bytes DiskStore::read(const std::string& name) const {
    const auto path = pathOf(name);
    if (!path || !QFileInfo::exists(*path))
        return std::nullopt;
    // A record that exists but cannot be read gives empty bytes, so that absent means only that
    // there is none.
    return readFile(*path).value_or("");
}

bool DiskStore::write(const std::string& name, std::string_view bytes) {
    const auto path = pathOf(name);
    return path && replaceFile(*path, bytes, Readers::OwnerOnly);
}

// Record "a" moves to "a.damaged", or "a-2.damaged" if that is taken, which frees its name.
bool DiskStore::setAside(const std::string& name) {
    const auto path = pathOf(name);
    return path && QDir().rename(*path, unusedPath(*path, ".damaged"));
}

std::optional<QString> DiskStore::pathOf(const std::string& name) const {
    if (!base::isPlainFileName(name))
        return std::nullopt;
    return _folder + '/' + QString::fromStdString(name);
}

} // namespace host

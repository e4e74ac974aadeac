#pragma once

#include "host/Disk.h"
#include "platform/Files.h"

#include <QString>

namespace host {

/// The local store as a folder with one private file for each record.
class DiskStore final : public platform::LocalStore {
public:
    explicit DiskStore(QString folder) : _folder(std::move(folder)) {}

    [[nodiscard]] platform::Bytes read(const std::string& name) const override;
    [[nodiscard]] bool write(const std::string& name, std::string_view bytes) override;
    [[nodiscard]] bool setAside(const std::string& name) override;
    void removeLeftovers() override { host::removeLeftovers(_folder); }

private:
    [[nodiscard]] std::optional<QString> pathOf(const std::string& name) const;

    QString _folder;
};

} // namespace host

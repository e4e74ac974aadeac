#pragma once

#include "host/Workers.h"
#include "platform/Files.h"

#include <QString>

namespace host {

/// The application folder and the documents folder as two folders on disk.
class DiskFiles final : public platform::Files {
public:
    DiskFiles(QString applicationFolder, QString documentsFolder);

    [[nodiscard]] bool exists(const platform::File& file) const override;
    [[nodiscard]] std::vector<platform::File> list(const platform::File& folder) const override;
    [[nodiscard]] platform::Bytes readNow(const platform::File& file) const override;
    void read(const platform::File& file, base::Callback<platform::Bytes> done) override;
    [[nodiscard]] bool write(const platform::File& file, std::string_view bytes) override;
    void writeLater(const platform::File& file, std::shared_ptr<const std::string> bytes,
                    base::Callback<bool> done) override;
    void removeLeftovers(const platform::File& folder) override;

    /// Absent for a path that would leave its folder.
    [[nodiscard]] std::optional<QString> pathOf(const platform::File& file) const;

private:
    const QString _applicationFolder;
    const QString _documentsFolder;
    /// One thread, so that reads are answered in the order they were asked for.
    Workers _reader{1};
    /// One thread, so that the last write of a file is the one that stays.
    Workers _writer{1};
};

} // namespace host
